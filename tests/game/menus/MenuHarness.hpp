#pragma once
// The game harness on the real menu screens under their scene numbers. Level scenes are
// played by a stand-in screen, so a test sees which level a screen change asked for
// without running a level.
#include <optional>
#include <string>

#include "engine/ui/UiButton.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/support/GameHarness.hpp"

namespace test {

class MenuHarness : public GameHarness {
  public:
    static constexpr int kStandInLevels = 40;

    explicit MenuHarness(std::optional<double> adLoadSeconds = std::nullopt,
                         game::AdSdk* adSdk = nullptr)
        : GameHarness(GameAssets(), adLoadSeconds, adSdk) {
        namespace s = game::scenes;
        const auto scenes = GameAssets() / "scenes";
        for (int level = 1; level <= kStandInLevels; ++level) {
            catalog.files[s::LevelScene(level)] = scenes / "rewards.tmj";
        }
        catalog.files[s::kMainMenu] = scenes / "main_menu.tmj";
        catalog.files[s::kShop] = scenes / "shop.tmj";
        catalog.files[s::kSettings] = scenes / "settings.tmj";
        catalog.files[s::kCharacterChoice] = scenes / "character_choice.tmj";
        catalog.files[s::kRewards] = scenes / "rewards.tmj";
    }

    bool Open(int sceneNumber) { return engine->LoadScene(sceneNumber); }
    int sceneNumber() const { return engine->sceneNumber(); }

    // A scripted tap on the button of that name, handled in the next frame.
    void Tap(const std::string& name) {
        input.Tap(name);
        Frames(1);
    }
    // The shown button of that name (or a hidden one when none shows).
    engine::UiButton* Button(const std::string& name) {
        engine::UiButton* found = nullptr;
        for (const auto& object : scene().objects()) {
            if (object->name() != name) continue;
            if (auto* button = object->GetComponent<engine::UiButton>()) {
                if (!found || object->activeInHierarchy()) found = button;
            }
        }
        return found;
    }
    int Clicks() const { return audio.PlayCount("ClickSound"); }
};

}  // namespace test
