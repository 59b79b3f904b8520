// Reading the files from outside with the nesting bound: a store of many keys and a scene
// file near the size bound both load in time linear in their size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/store/DurableFile.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// A store.json of `keys` int keys, written compactly as a hand-made file may be.
void WriteStoreOfKeys(const test::TempFolder& folder, std::int64_t keys) {
    std::string text = R"({"format":"leapling-store","version":1,"keys":{)";
    for (std::int64_t i = 0; i < keys; ++i) {
        if (i > 0) text += ',';
        text +=
            "\"Key" + std::to_string(i) + R"(":{"kind":"int","value":)" + std::to_string(i) + "}";
    }
    text += "}}";
    folder.Write(engine::PreferenceStore::kFileName, text);
}

void BM_LoadStoreOfKeys(benchmark::State& state) {
    test::TempFolder folder;
    WriteStoreOfKeys(folder, state.range(0));
    for (auto _ : state) {
        engine::MemoryLog log;
        engine::PreferenceStore store(folder.path(), log);
        if (store.Entries().size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the store did not load every key");
            return;
        }
    }
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(folder / "store.json")));
}

// A Tiled map of one object layer holding a polygon of points, just under the size bound.
void WriteSceneWithPolygon(const test::TempFolder& folder) {
    nlohmann::json polygon = nlohmann::json::array();
    const nlohmann::json point = {{"x", 1234.5678}, {"y", -876.54321}};
    const std::size_t pointBytes = point.dump().size() + 1;
    const std::size_t points = (engine::DurableFile::kMaxFileBytes - 1024) / pointBytes;
    for (std::size_t i = 0; i < points; ++i) polygon.push_back(point);
    const nlohmann::json map = {
        {"type", "map"},
        {"width", 10},
        {"height", 10},
        {"tilewidth", 128},
        {"tileheight", 128},
        {"tilesets", nlohmann::json::array()},
        {"layers",
         {{{"type", "objectgroup"},
           {"name", "Objects"},
           {"objects",
            {{{"id", 1}, {"name", "Outline"}, {"x", 0}, {"y", 0}, {"polygon", polygon}}}}}}}};
    folder.Write("scene.tmj", map.dump());
}

void BM_ReadSceneFileOf16MB(benchmark::State& state) {
    test::TempFolder folder;
    WriteSceneWithPolygon(folder);
    for (auto _ : state) {
        engine::AssetLibrary assets(folder.path());
        benchmark::DoNotOptimize(assets.Json(folder / "scene.tmj"));
    }
    state.SetBytesProcessed(
        state.iterations() *
        static_cast<std::int64_t>(std::filesystem::file_size(folder / "scene.tmj")));
}

}  // namespace

BENCHMARK(BM_LoadStoreOfKeys)
    ->Arg(12'500)
    ->Arg(50'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSceneFileOf16MB)->Unit(benchmark::kMillisecond);
