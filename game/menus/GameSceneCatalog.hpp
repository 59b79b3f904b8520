#pragma once
// The files behind the scene numbers. A level without a map of its own plays level 1's
// map (its counters still show its own number).
#include <filesystem>

#include "engine/core/SceneCatalog.hpp"

namespace game {

class GameSceneCatalog : public engine::SceneCatalog {
  public:
    explicit GameSceneCatalog(std::filesystem::path assets) : assets_(std::move(assets)) {}
    std::optional<std::filesystem::path> FileFor(int sceneNumber) const override;

  private:
    std::filesystem::path assets_;
};

}  // namespace game
