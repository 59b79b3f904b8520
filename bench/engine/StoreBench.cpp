// Preference store saves: a full rewrite of 200 changed keys, and the unchanged save that
// some screens make every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;

// A store on a fresh temp folder holding kKeys int keys, removed afterwards.
class BenchStore {
  public:
    explicit BenchStore(const char* name)
        : folder_(fs::temp_directory_path() /
                  (std::string("leapling-store-bench-") + name + "-" + std::to_string(::getpid()))),
          store_(folder_, log_) {
        SetAll(0);
        store_.Save();
    }
    ~BenchStore() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    void SetAll(int value) {
        for (int i = 0; i < kKeys; ++i) store_.SetInt("Key" + std::to_string(i), value);
    }
    engine::PreferenceStore& Store() { return store_; }

  private:
    fs::path folder_;
    engine::MemoryLog log_;
    engine::PreferenceStore store_;
};

void BM_SaveAllKeysChanged(benchmark::State& state) {
    BenchStore bench("changed");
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
    BenchStore bench("unchanged");
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().Save());
}
BENCHMARK(BM_SaveUnchanged);

}  // namespace
