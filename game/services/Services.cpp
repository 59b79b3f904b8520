#include "game/services/Services.hpp"

#include <utility>

#include "engine/core/EngineServices.hpp"
#include "engine/core/Log.hpp"
#include "game/GameContext.hpp"
#include "game/services/Achievements.hpp"
#include "game/state/RunState.hpp"

namespace game {

void Services::Awake() {
    subscription_ =
        game_.package.SubscribeInitializationComplete([this] { OnInitializationComplete(); });
    game_.package.Initialize({.cloudSave = false, .autoSignIn = true, .autoCloudLoad = true});
    game_.package.SubmitScore(game_.servicesIds.levelLeaderboard, game_.run.ReachedLevel());
}

void Services::OnInitializationComplete() {
    game_.package.UnsubscribeInitializationComplete(std::exchange(subscription_, 0));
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

void Services::OnDestroy() {
    if (subscription_ != 0) game_.package.UnsubscribeInitializationComplete(subscription_);
}

}  // namespace game
