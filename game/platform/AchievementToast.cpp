#include "game/platform/AchievementToast.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiText.hpp"

namespace game {

void AchievementToast::Describe(engine::Schema& schema) {
    schema.Field("title", title);
    schema.Field("icons", icons);
    schema.Field("restY", restY);
    schema.Field("hiddenY", hiddenY);
    schema.Field("slideSeconds", slideSeconds);
}

std::string AchievementToast::CheckFields() const {
    if (title && !title->GetComponent<engine::UiText>()) return "title: the object has no UiText";
    // Place divides by slideSeconds.
    return slideSeconds > 0.0f ? "" : "slideSeconds must be above 0";
}

void AchievementToast::OnDestroy() {
    // The handler is taken out before it is called, so it runs once at most.
    if (auto handler = std::exchange(onGone_, nullptr)) handler();
}

void AchievementToast::Show(const std::string& name, const std::string& icon) {
    title->GetComponent<engine::UiText>()->SetText(name);
    for (engine::SceneObject* child : icons->children()) child->SetActive(child->name() == icon);
}

void AchievementToast::TakeSpot() {
    const engine::SceneObject* spot = nullptr;
    for (const auto& candidate : scene().objects()) {
        if (candidate->name() == kSpotName && candidate->activeInHierarchy())
            spot = candidate.get();
    }
    const auto* element = spot ? spot->GetComponent<engine::UiElement>() : nullptr;
    if (!element) return;
    // Heights on the canvas do not depend on the screen's width.
    restY = element->CanvasRect(engine::Canvas::ForScreen(1280, 720)).Center().y;
    const float half = engine::Canvas::kReferenceHeight * 0.5f;
    // A spot in the lower half is reached from the bottom edge.
    if ((restY > half) != (hiddenY > half)) hiddenY = engine::Canvas::kReferenceHeight - hiddenY;
}

void AchievementToast::Place(double shownFor, double showSeconds) {
    // Looked for on every frame: a panel opened meanwhile brings its own spot.
    TakeSpot();
    const double sinceStart = shownFor / slideSeconds;
    const double untilEnd = (showSeconds - shownFor) / slideSeconds;
    const float out = static_cast<float>(std::clamp(std::min(sinceStart, untilEnd), 0.0, 1.0));
    // Eased: quick at first, gentle as it settles.
    const float eased = 1.0f - (1.0f - out) * (1.0f - out);
    engine::Vec3 at = object().localPosition();
    at.y = hiddenY + (restY - hiddenY) * eased;
    object().SetLocalPosition(at);
}

void AchievementToast::Dismiss() {
    // Cleared before the removal, so that OnDestroy finds no handler to call.
    onGone_ = nullptr;
    scene().Remove(object());
}

}  // namespace game
