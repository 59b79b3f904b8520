#include "game/services/Services.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/EngineServices.hpp"
#include "game/platform/GameContext.hpp"
#include "game/state/Achievements.hpp"
#include "game/state/RunState.hpp"

namespace game {

void Services::Awake() {
    subscription_ =
        game_.package.SubscribeInitializationComplete([this] { OnInitializationComplete(); });
    game_.package.Initialize({.cloudSave = false, .autoSignIn = true, .autoCloudLoad = true});
    game_.package.SubmitScore(game_.servicesIds.levelLeaderboard, game_.run.ReachedLevel());
}

void Services::OnInitializationComplete() {
    subscription_.Reset();
    services().log.Warning("Initialized");
}

void Services::Update() {
    for (const Achievement& achievement : Achievements()) {
        if (!achievement.Holds(services().store, game_.run.ReachedLevel())) continue;
        game_.package.UnlockAchievement(game_.servicesIds.AchievementId(achievement.name));
        services().log.Warning(achievement.logLine);
        return;
    }
}

}  // namespace game
