#pragma once
// The files behind the scene numbers: the screens, levels 1 to 13 from their own maps, and
// levels from 14 on made when they load (EndlessLevel).
#include <filesystem>
#include <vector>

#include "engine/runtime/SceneCatalog.hpp"

namespace game {

class GameSceneCatalog : public engine::SceneCatalog {
  public:
    explicit GameSceneCatalog(std::filesystem::path assets) : assets_(std::move(assets)) {}
    std::optional<std::filesystem::path> FileFor(int sceneNumber) const override;
    std::optional<nlohmann::json> MadeMap(int sceneNumber,
                                          engine::AssetLibrary& assets) const override;
    // The jump marks of a level scene's route (RouteMarks); empty for other scenes.
    std::vector<float> RouteFor(int sceneNumber, engine::AssetLibrary& assets) const;

  private:
    std::filesystem::path assets_;
};

}  // namespace game
