#include "game/levels/GameSceneCatalog.hpp"

#include <map>

#include "engine/tiled/AssetLibrary.hpp"
#include "game/levels/EndlessLevel.hpp"
#include "game/levels/RouteMarks.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

namespace {

bool IsMadeLevel(int level) {
    return level >= EndlessLevel::kFirstLevel;
}

}  // namespace

std::optional<std::filesystem::path> GameSceneCatalog::FileFor(int sceneNumber) const {
    static const std::map<int, const char*> screens = {
        {scenes::kMainMenu, "scenes/main_menu.tmj"},
        {scenes::kShop, "scenes/shop.tmj"},
        {scenes::kSettings, "scenes/settings.tmj"},
        {scenes::kCharacterChoice, "scenes/character_choice.tmj"},
        {scenes::kRewards, "scenes/rewards.tmj"},
    };
    if (auto screen = screens.find(sceneNumber); screen != screens.end())
        return assets_ / screen->second;
    const int level = scenes::LevelOfScene(sceneNumber);
    if (level == 0) return std::nullopt;
    if (IsMadeLevel(level)) return EndlessLevel::File(assets_);
    return assets_ / "scenes" / ("level_" + std::to_string(level) + ".tmj");
}

std::optional<nlohmann::json> GameSceneCatalog::MadeMap(int sceneNumber,
                                                        engine::AssetLibrary& assets) const {
    const int level = scenes::LevelOfScene(sceneNumber);
    if (!IsMadeLevel(level)) return std::nullopt;
    return EndlessLevel::Make(level, assets).map;
}

std::vector<float> GameSceneCatalog::RouteFor(int sceneNumber, engine::AssetLibrary& assets) const {
    const int level = scenes::LevelOfScene(sceneNumber);
    if (level == 0) return {};
    if (IsMadeLevel(level)) return EndlessLevel::Make(level, assets).route;
    return RouteMarks(assets.Json(*FileFor(sceneNumber)));
}

}  // namespace game
