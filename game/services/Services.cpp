#include "game/services/Services.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/store/PreferenceStore.hpp"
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
    const Read now{services().store.changes(), game_.run.ReachedLevel()};
    if (now == noneHeldAt_) return;
    for (const Achievement& achievement : Achievements()) {
        if (!achievement.Holds(services().store, now.reachedLevel)) continue;
        game_.package.UnlockAchievement(game_.servicesIds.AchievementId(achievement.name));
        services().log.Warning(achievement.logLine);
        return;
    }
    noneHeldAt_ = now;
}

}  // namespace game
