#pragma once
// The engine's services as tests want them: a log kept in memory, a store in memory,
// audio that only records, fixed random numbers, a clock that moves when told, links
// noted instead of opened, and input the test feeds. Plus a scene catalogue by table.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.hpp"
#include "engine/core/LayerTable.hpp"
#include "engine/core/ManualWallClock.hpp"
#include "engine/core/MemoryLog.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SeededRandom.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/device/RecordingPlatform.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/SceneCatalog.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace test {

struct SilentServices {
    explicit SilentServices(std::vector<std::string> layerNames)
        : store(log),
          clock(0),
          platform(log),
          layers(std::move(layerNames)),
          services{log, store, audio, random, clock, platform, input, layers} {}

    engine::MemoryLog log;
    engine::PreferenceStore store;
    engine::RecordingAudio audio;
    engine::SeededRandom random;
    engine::ManualWallClock clock;
    engine::RecordingPlatform platform;
    engine::Input input;
    engine::LayerTable layers;
    engine::EngineServices services;
};

// Scene numbers map onto the files the test gives.
class TableCatalog : public engine::SceneCatalog {
  public:
    std::map<int, std::filesystem::path> files;
    std::optional<std::filesystem::path> FileFor(int number) const override {
        auto found = files.find(number);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
};

}  // namespace test
