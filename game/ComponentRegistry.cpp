// Every component name a scene file may use, in one list: the engine's own first (in
// engine/runtime/EngineComponents.cpp), then the game's, subsystem by subsystem. A family
// of like components is one class registered once per row of its table; the names of the
// pickups', counters' and walking enemies' rows stand in their kinds' tables beside their
// data. A component that is renamed keeps its old name here as an alias:
//   factory.Alias("OldName", "NewName");
// so that scene files written before the change still load.
#include <memory>
#include <utility>

#include "engine/runtime/EngineComponents.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "game/GameSetup.hpp"
#include "game/actors/BirdMovement.hpp"
#include "game/actors/ButterflyMovement.hpp"
#include "game/actors/WalkingEnemy.hpp"
#include "game/ads/AdController.hpp"
#include "game/ads/ChestController.hpp"
#include "game/controls/ControlsSize.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "game/elements/CrumblingPlatform.hpp"
#include "game/elements/MovingPlatform.hpp"
#include "game/elements/Spring.hpp"
#include "game/menus/AdTransition.hpp"
#include "game/menus/ControlsPreview.hpp"
#include "game/menus/FirstCharacter.hpp"
#include "game/menus/GoGame.hpp"
#include "game/menus/LevelMap.hpp"
#include "game/menus/OpenSocial.hpp"
#include "game/menus/PauseMenu.hpp"
#include "game/menus/PauseProgress.hpp"
#include "game/menus/PlainTransition.hpp"
#include "game/menus/PlayerDeath.hpp"
#include "game/menus/ThreeStateSetting.hpp"
#include "game/menus/TwoStateSetting.hpp"
#include "game/pickups/CoinBlock.hpp"
#include "game/pickups/HeartLossCue.hpp"
#include "game/pickups/Pickup.hpp"
#include "game/pickups/ScoreCounter.hpp"
#include "game/pickups/SecretArea.hpp"
#include "game/platform/AchievementToast.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/HouseAdCard.hpp"
#include "game/platform/HouseAdPoster.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CameraShake.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/Checkpoint.hpp"
#include "game/player/ControlsHint.hpp"
#include "game/player/DeathFall.hpp"
#include "game/player/Flag.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/player/LevelTally.hpp"
#include "game/player/PlayerOverlay.hpp"
#include "game/player/PlayerPortrait.hpp"
#include "game/player/TouchHint.hpp"
#include "game/services/AchievementsPanel.hpp"
#include "game/services/Services.hpp"
#include "game/shop/CharacterFigures.hpp"
#include "game/shop/PriceShake.hpp"
#include "game/shop/SceneStep.hpp"
#include "game/shop/ShopCounter.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/sound/Sound.hpp"
#include "game/state/Keys.hpp"
#include "game/state/RunState.hpp"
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
     {"Play", [](const RunState& run) { return Destination::Scene(scenes::LevelScene(run.level)); },
      false}},
    {"GoRewards",
     {"Rewards", [](const RunState&) { return Destination::Scene(scenes::kRewards); }, false}},
    {"QuitGame", {"Quit", [](const RunState&) { return Destination::Quit(); }, true}},
};
// The settings with two values. The joystick's handlers are named for the side whose
// object shows while they can be tapped: Left moves the joystick to the right.
const std::pair<const char*, TwoStateSetting::Kind> kTwoStateSettings[] = {
    {"MusicSelector", {keys::kGameMusic, "onButton", "offButton", "On", "Off", false}},
    {"SoundSelector", {keys::kGameSound, "onButton", "offButton", "On", "Off", false}},
    {"VibrationSelector", {keys::kVibration, "onButton", "offButton", "On", "Off", false}},
    {"JoystickSettings",
     {keys::kJoystickType, "leftButton", "rightButton", "Right", "Left", false}},
    {"CharacterSelector",
     {keys::kCharacterType, "boyButton", "girlButton", "BoyCharacter", "GirlCharacter", true}},
};
// The settings with three values, each shown by its own object.
const std::pair<const char*, ThreeStateSetting::Kind> kThreeStateSettings[] = {
    {"JumpSelector",
     {keys::kJumpType,
      {{{"leftButton", "Left", 1}, {"rightButton", "Right", 2}, {"offButton", "Off", 0}}},
      2}},
    {"ControlsSizeSelector",
     {keys::kControlsSize,
      {{{"smallerButton", "Smaller", 1},
        {"standardButton", "Standard", 2},
        {"largerButton", "Larger", 3}}},
      2}},
};
// The shop's counters of the stored totals.
const ShopCounter::Kind kShopCounters[] = {
    {"ShopCoins", keys::kTotalCoins},
    {"ShopDiamonds", keys::kTotalDiamonds},
    {"ShopHearts", keys::kTotalHearts},
};
// One scene up or down the scene map.
const SceneStep::Kind kSceneSteps[] = {
    {"NextShop", "Next", +1},
    {"PreviousShop", "Back", -1},
};

void RegisterSound(engine::ComponentFactory& factory) {
    factory.Register<AudioManager>("AudioManager");
    factory.Register<Sound>("Sound");
}

// A component made with the run's shared state.
template <class T>
void RegisterWithRun(engine::ComponentFactory& factory, const char* name, RunState& run) {
    factory.Register(name, [&run] { return std::make_unique<T>(run); });
}

void RegisterPlayer(engine::ComponentFactory& factory, RunState& run) {
    factory.Register<CameraFollow>("CameraFollow");
    factory.Register<CameraShake>("CameraShake");
    RegisterWithRun<CharacterController>(factory, "CharacterController", run);
    RegisterWithRun<Checkpoint>(factory, "Checkpoint", run);
    factory.Register<ControlsHint>("ControlsHint");
    factory.Register<ControlsSize>("ControlsSize");
    factory.Register<DeathFall>("DeathFall");
    factory.Register<Flag>("Flag");
    RegisterWithRun<LevelCompleteCard>(factory, "LevelCompleteCard", run);
    RegisterWithRun<LevelTally>(factory, "LevelTally", run);
    factory.Register<PlayerOverlay>("PlayerOverlay");
    RegisterWithRun<PlayerPortrait>(factory, "PlayerPortrait", run);
    factory.Register<TouchHint>("TouchHint");
}

void RegisterPickups(engine::ComponentFactory& factory, RunState& run) {
    RegisterWithRun<HeartLossCue>(factory, "HeartLossCue", run);
    RegisterWithRun<SecretArea>(factory, "SecretArea", run);
    RegisterWithRun<CoinBlock>(factory, "CoinBlock", run);
    for (const PickupKind& kind : PickupKinds()) {
        factory.Register(kind.component,
                         [&kind, &run] { return std::make_unique<Pickup>(kind, run); });
    }
    for (const ScoreCounterKind& kind : ScoreCounterKinds()) {
        factory.Register(kind.component,
                         [&kind, &run] { return std::make_unique<ScoreCounter>(kind, run); });
    }
}

void RegisterActors(engine::ComponentFactory& factory) {
    for (const EnemyKind& kind : EnemyKinds()) {
        factory.Register(kind.component, [&kind] { return std::make_unique<WalkingEnemy>(kind); });
    }
    factory.Register<ButterflyMovement>("ButterflyMovement");
    factory.Register<BirdMovement>("BirdMovement");
}

// The level's mechanisms; the one-way platform is a Collider's own option.
void RegisterElements(engine::ComponentFactory& factory) {
    factory.Register<MovingPlatform>("MovingPlatform");
    factory.Register<CrumblingPlatform>("CrumblingPlatform");
    factory.Register<Spring>("Spring");
}

void RegisterMenus(engine::ComponentFactory& factory, const GameContext& services) {
    // Entries, not structured bindings: clang 14 cannot capture a binding.
    for (const auto& entry : kAdTransitions) {
        const AdTransition::Kind& kind = entry.second;
        factory.Register(entry.first, [&kind, &services] {
            return std::make_unique<AdTransition>(kind, services);
        });
    }
    for (const auto& entry : kPlainTransitions) {
        const PlainTransition::Kind& kind = entry.second;
        factory.Register(entry.first, [&kind, &services] {
            return std::make_unique<PlainTransition>(kind, services.run);
        });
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
    RegisterWithRun<LevelMap>(factory, "LevelMap", services.run);
    for (const auto& entry : kThreeStateSettings) {
        const ThreeStateSetting::Kind& kind = entry.second;
        factory.Register(entry.first,
                         [&kind] { return std::make_unique<ThreeStateSetting>(kind); });
    }
    factory.Register<OpenSocial>("OpenSocial");
    RegisterWithRun<PauseMenu>(factory, "PauseMenu", services.run);
    RegisterWithRun<PauseProgress>(factory, "PauseProgress", services.run);
}

void RegisterShop(engine::ComponentFactory& factory, RunState& run) {
    RegisterWithRun<ShopManager>(factory, "ShopManager", run);
    factory.Register<CharacterFigures>("CharacterFigures");
    factory.Register<PriceShake>("PriceShake");
    for (const ShopCounter::Kind& kind : kShopCounters) {
        factory.Register(kind.component, [&kind] { return std::make_unique<ShopCounter>(kind); });
    }
    for (const SceneStep::Kind& kind : kSceneSteps) {
        factory.Register(kind.component, [&kind] { return std::make_unique<SceneStep>(kind); });
    }
}

void RegisterAds(engine::ComponentFactory& factory, const GameContext& services) {
    factory.Register<HouseAdCard>("HouseAdCard");
    factory.Register<HouseAdPoster>("HouseAdPoster");
    factory.Register("AdController",
                     [&services] { return std::make_unique<AdController>(services); });
    RegisterWithRun<ChestController>(factory, "ChestController", services.run);
}

void RegisterServices(engine::ComponentFactory& factory, const GameContext& services) {
    factory.Register("Services", [&services] { return std::make_unique<Services>(services); });
    factory.Register("AchievementsPanel",
                     [&services] { return std::make_unique<AchievementsPanel>(services); });
}

void RegisterPlatform(engine::ComponentFactory& factory) {
    factory.Register<OnScreenJoystick>("OnScreenJoystick");
    factory.Register<AchievementToast>("AchievementToast");
}

}  // namespace

void RegisterGameComponents(engine::ComponentFactory& factory, const GameContext& services) {
    engine::RegisterEngineComponents(factory);
    RegisterSound(factory);
    RegisterPlayer(factory, services.run);
    RegisterPickups(factory, services.run);
    RegisterActors(factory);
    RegisterElements(factory);
    RegisterMenus(factory, services);
    RegisterShop(factory, services.run);
    RegisterAds(factory, services);
    RegisterServices(factory, services);
    RegisterPlatform(factory);
}

}  // namespace game
