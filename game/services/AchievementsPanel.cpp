#include "game/services/AchievementsPanel.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/platform/ClockDate.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/GameServicesPackage.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/Achievements.hpp"

namespace game {

namespace {

constexpr float kLockedAlpha = 0.35f;

void SetText(const engine::SceneObject* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* words = object->GetComponent<engine::UiText>()) words->SetText(text);
}

}  // namespace

void AchievementsPanel::Describe(engine::Schema& schema) {
    schema.Field("panel", panel);
    schema.Field("rows", rows);
    schema.Field("bestLevel", bestLevel);
    schema.Handler("Open", [this] { Open(); });
    schema.Handler("Close", [this] { Close(); });
}

std::string AchievementsPanel::CheckFields() const {
    if (rows && rows->children().size() != Achievements().size()) {
        return "rows: the object must hold one row per achievement (" +
               std::to_string(Achievements().size()) + ")";
    }
    if (bestLevel && !bestLevel->GetComponent<engine::UiText>()) return "bestLevel: no UiText";
    return "";
}

void AchievementsPanel::Awake() {
    panel->SetActive(false);
}

void AchievementsPanel::Update() {
    if (panel->activeSelf()) Refresh();
}

void AchievementsPanel::Open() {
    AudioManager::PlayIn(scene(), "ClickSound");
    Refresh();
    panel->SetActive(true);
}

void AchievementsPanel::Close() {
    AudioManager::PlayIn(scene(), "ClickSound");
    panel->SetActive(false);
}

void AchievementsPanel::Refresh() {
    const auto achievements = Achievements();
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        ShowRow(*rows->children()[i], achievements[i]);
    }
    SetText(bestLevel.get(), BestLevelText());
}

void AchievementsPanel::ShowRow(const engine::SceneObject& row, const Achievement& achievement) {
    const auto unlocked =
        game_.package.UnlockedAt(game_.servicesIds.AchievementId(achievement.name));
    SetText(row.FindChild(row.name() + "Status"),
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
    return best ? "Best level: " + std::to_string(best->score) : "Best level: none yet";
}

}  // namespace game
