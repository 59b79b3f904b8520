#include "game/services/AchievementsPanel.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/ClockDate.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/GameServicesPackage.hpp"
#include "game/platform/OnlineSync.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/Achievements.hpp"

namespace game {

namespace {

constexpr float kLockedAlpha = 0.35f;
constexpr auto kLeaderboardRows = static_cast<std::size_t>(OnlineSync::kRankingRows);

// "#2  Ann". Built by appending: g++ 12 misreads a chain of + on to_string (-Wrestrict).
std::string PlaceText(const LeaderboardRow& row) {
    std::string text = "#";
    text.append(std::to_string(row.rank)).append("  ").append(row.name);
    return text;
}

std::string LeaderboardStatus(const LeaderboardView& view) {
    if (!view.online) return "Leaderboard offline";
    if (!view.own) return "Finish a level to get on the board";
    return "You: #" + std::to_string(view.own->rank) + " with level " +
           std::to_string(view.own->score);
}

}  // namespace

void AchievementsPanel::Describe(engine::Schema& schema) {
    schema.Field("panel", panel);
    schema.Field("rows", rows);
    schema.Field("bestLevel", bestLevel);
    schema.Field("title", title);
    schema.Field("leaderboard", leaderboard);
    schema.Field("leaderboardRows", leaderboardRows);
    schema.Field("leaderboardStatus", leaderboardStatus);
    schema.Handler("Open", [this] { Open(); });
    schema.Handler("Close", [this] { Close(); });
    schema.Handler("Toggle", [this] { Toggle(); });
}

std::string AchievementsPanel::CheckFields() const {
    if (rows && rows->children().size() != Achievements().size()) {
        return "rows: the object must hold one row per achievement (" +
               std::to_string(Achievements().size()) + ")";
    }
    if (bestLevel && !bestLevel->GetComponent<engine::UiText>()) return "bestLevel: no UiText";
    if (leaderboardRows && leaderboardRows->children().size() != kLeaderboardRows) {
        return "leaderboardRows: the object must hold one row per place (" +
               std::to_string(kLeaderboardRows) + ")";
    }
    return "";
}

void AchievementsPanel::Awake() {
    panel->SetActive(false);
    if (leaderboard) leaderboard->SetActive(false);
}

void AchievementsPanel::Update() {
    if (panel->activeSelf()) Refresh();
}

void AchievementsPanel::Open() {
    AudioManager::PlayIn(scene(), "ClickSound");
    // Refreshing before activation keeps texts from an earlier opening from showing.
    Refresh();
    panel->SetActive(true);
}

bool AchievementsPanel::ShowsLeaderboard() const {
    return leaderboard && leaderboard->activeSelf();
}

void AchievementsPanel::Toggle() {
    AudioManager::PlayIn(scene(), "ClickSound");
    if (!leaderboard) return;
    const bool toLeaderboard = !ShowsLeaderboard();
    leaderboard->SetActive(toLeaderboard);
    rows->SetActive(!toLeaderboard);
    engine::UiText::SetOn(title.get(), toLeaderboard ? "Leaderboard" : "Achievements");
    Refresh();
}

void AchievementsPanel::Close() {
    AudioManager::PlayIn(scene(), "ClickSound");
    panel->SetActive(false);
}

void AchievementsPanel::Refresh() {
    engine::UiText::SetOn(bestLevel.get(), BestLevelText());
    if (ShowsLeaderboard()) {
        ShowLeaderboard();
        return;
    }
    const auto achievements = Achievements();
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        ShowRow(*rows->children()[i], achievements[i]);
    }
}

void AchievementsPanel::ShowLeaderboard() {
    const LeaderboardView view =
        game_.package.OnlineLeaderboard(game_.servicesIds.levelLeaderboard);
    const auto& places = leaderboardRows->children();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const engine::SceneObject& row = *places[i];
        const bool filled = view.online && i < view.top.size();
        engine::UiText::SetOn(row.FindChild(row.name() + "Name"),
                              filled ? PlaceText(view.top[i]) : "");
        engine::UiText::SetOn(row.FindChild(row.name() + "Score"),
                              filled ? "Level " + std::to_string(view.top[i].score) : "");
    }
    engine::UiText::SetOn(leaderboardStatus.get(), LeaderboardStatus(view));
}

void AchievementsPanel::ShowRow(const engine::SceneObject& row, const Achievement& achievement) {
    const auto unlocked =
        game_.package.UnlockedAt(game_.servicesIds.AchievementId(achievement.name));
    engine::UiText::SetOn(row.FindChild(row.name() + "Status"),
                          unlocked ? "Unlocked " + ClockDay(*unlocked) : "Locked");
    if (engine::SceneObject* medal = row.FindChild(row.name() + "Medal")) {
        if (auto* image = medal->GetComponent<engine::UiImage>()) {
            image->SetAlpha(unlocked ? 1.0f : kLockedAlpha);
        }
    }
    if (engine::SceneObject* lock = row.FindChild(row.name() + "Lock")) {
        lock->SetActive(!unlocked);
    }
}

std::string AchievementsPanel::BestLevelText() const {
    const auto best = game_.package.BestScore(game_.servicesIds.levelLeaderboard);
    // A best score of 12 reads "Best level: 12"; having no score is told apart from a score of 0.
    return best ? "Best level: " + std::to_string(best->score) : "Best level: none yet";
}

}  // namespace game
