#include "game/elements/CrumblingPlatform.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void CrumblingPlatform::Describe(engine::Schema& schema) {
    schema.Field("crumbleDelay", crumbleDelay);
    schema.Field("returnDelay", returnDelay);
    schema.Field("dust", dust, engine::Need::Optional);
}

std::string CrumblingPlatform::CheckFields() const {
    if (crumbleDelay < 0.0f || returnDelay < 0.0f) {
        return "crumbleDelay and returnDelay cannot be negative";
    }
    return "";
}

void CrumblingPlatform::Awake() {
    collider_ = object().GetComponent<engine::Collider>();
    if (collider_) return;
    services().log.Warning("CrumblingPlatform on '" + object().name() +
                           "' has no Collider on its object, so nothing can land on it");
}

void CrumblingPlatform::FixedUpdate() {
    if (!collider_ || crumbling_.Running()) return;
    if (collider_->BodiesTouching(engine::Collider::Side::Above).empty()) return;
    crumbling_ = StartSequence(Crumble());
}

void CrumblingPlatform::ShowFrame(int frame) {
    if (auto* sprite = object().GetComponent<engine::Sprite>()) sprite->SetFrame(frame);
}

engine::Sequence CrumblingPlatform::Crumble() {
    ShowFrame(kCrackedFrame);
    co_await engine::Wait{crumbleDelay};
    if (dust) scene().Instantiate(dust, object().position());
    object().SetActive(false);
    co_await engine::Wait{returnDelay};
    ShowFrame(kWholeFrame);
    object().SetActive(true);
}

}  // namespace game
