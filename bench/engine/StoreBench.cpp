// Preference store saves: a full rewrite of 200 changed keys, and the unchanged save that
// some screens make every frame.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

constexpr int kKeys = 200;

// A store on a fresh temp folder holding kKeys int keys, removed afterwards.
class BenchStore {
  public:
    BenchStore() : store_(folder_.path(), log_) {
        SetAll(0);
        if (!store_.Save()) throw std::runtime_error("the benchmark's store cannot be saved");
    }

    void SetAll(int value) {
        for (int i = 0; i < kKeys; ++i) store_.SetInt("Key" + std::to_string(i), value);
    }
    engine::PreferenceStore& Store() { return store_; }

  private:
    test::TempFolder folder_;
    engine::MemoryLog log_;
    engine::PreferenceStore store_;
};

void BM_SaveAllKeysChanged(benchmark::State& state) {
    BenchStore bench;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.SetAll(++generation);
        state.ResumeTiming();
        if (!bench.Store().Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveAllKeysChanged)->Unit(benchmark::kMillisecond);

void BM_SaveUnchanged(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().Save());
}
BENCHMARK(BM_SaveUnchanged);

}  // namespace
