#include "engine/scene/ComponentFactory.hpp"
#include "game/ComponentRegistration.hpp"
#include "game/GameServices.hpp"
#include "game/menus/AdTransition.hpp"
#include "game/menus/ControlsPreview.hpp"
#include "game/menus/FirstCharacter.hpp"
#include "game/menus/GoGame.hpp"
#include "game/menus/JumpSelector.hpp"
#include "game/menus/OpenSocial.hpp"
#include "game/menus/PauseMenu.hpp"
#include "game/menus/PlainTransition.hpp"
#include "game/menus/PlayerDeath.hpp"
#include "game/menus/TwoStateSetting.hpp"
#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

namespace {

// The screen-changing buttons with an interstitial on the way, by the screen they lead to.
const std::pair<const char*, AdTransition::Kind> kAdTransitions[] = {
    {"MainMenu", {"menuButton", "Menu", scenes::kMainMenu}},
    {"GoShop", {"shopButton", "Shop", scenes::kShop}},
    {"GoSettings", {"settingsButton", "Settings", scenes::kSettings}},
};

// The buttons that only close the screen. The play button goes to the level current at
// the tap; the rewards screen shows interstitials of its own, so its button shows none.
const std::pair<const char*, PlainTransition::Kind> kPlainTransitions[] = {
    {"PlayGame",
     {"Play", [] { return Destination::Scene(scenes::LevelScene(CharacterController::level)); }}},
    {"GoRewards", {"Rewards", [] { return Destination::Scene(scenes::kRewards); }}},
    {"QuitGame", {"Quit", [] { return Destination::Quit(); }}},
};

// The settings with two values. The joystick's handlers are named for the side whose
// object shows while they can be tapped: Left moves the joystick to the right.
const std::pair<const char*, TwoStateSetting::Kind> kTwoStateSettings[] = {
    {"MusicSelector", {keys::kGameMusic, "onButton", "offButton", "On", "Off"}},
    {"SoundSelector", {keys::kGameSound, "onButton", "offButton", "On", "Off"}},
    {"JoystickSettings", {keys::kJoystickType, "leftButton", "rightButton", "Right", "Left"}},
    {"CharacterSelector",
     {keys::kCharacterType, "boyButton", "girlButton", "BoyCharacter", "GirlCharacter"}},
};

}  // namespace

void RegisterMenuComponents(engine::ComponentFactory& factory, const GameServices& services) {
    // By entry, not by structured binding: clang 14 cannot capture a binding.
    for (const auto& entry : kAdTransitions) {
        const AdTransition::Kind& kind = entry.second;
        factory.Register(entry.first, [&kind, &services] {
            return std::make_unique<AdTransition>(kind, services);
        });
    }
    for (const auto& entry : kPlainTransitions) {
        const PlainTransition::Kind& kind = entry.second;
        factory.Register(entry.first, [&kind] { return std::make_unique<PlainTransition>(kind); });
    }
    for (const auto& entry : kTwoStateSettings) {
        const TwoStateSetting::Kind& kind = entry.second;
        factory.Register(entry.first, [&kind] { return std::make_unique<TwoStateSetting>(kind); });
    }
    factory.Register("GoGame", [&services] { return std::make_unique<GoGame>(services); });
    factory.Register("PlayerDeath",
                     [&services] { return std::make_unique<PlayerDeath>(services); });
    factory.Register<ControlsPreview>("ControlsPreview");
    factory.Register<FirstCharacter>("FirstCharacter");
    factory.Register<JumpSelector>("JumpSelector");
    factory.Register<OpenSocial>("OpenSocial");
    factory.Register<PauseMenu>("PauseMenu");
}

}  // namespace game
