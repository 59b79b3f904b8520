#include "game/menus/GameSceneCatalog.hpp"

#include <map>

#include "game/state/SceneNumbers.hpp"

namespace game {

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
    const auto own = assets_ / "scenes" / ("level_" + std::to_string(level) + ".tmj");
    std::error_code unreadable;
    if (std::filesystem::exists(own, unreadable)) return own;
    return assets_ / "scenes" / "level_1.tmj";
}

}  // namespace game
