#include "game/player/DeathFall.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void DeathFall::Describe(engine::Schema& schema) {
    schema.Field("hopSpeed", hopSpeed);
    schema.Field("gravity", gravity);
    schema.Field("viewMargin", viewMargin);
    schema.Field("fadeAfter", fadeAfter);
    schema.Field("fadeSeconds", fadeSeconds);
}

std::string DeathFall::CheckFields() const {
    if (gravity <= 0.0f) return "gravity must be above 0";
    return fadeSeconds > 0.0f ? "" : "fadeSeconds must be above 0";
}

void DeathFall::Awake() {
    engine::Vec3 at = object().localPosition();
    if (const auto* camera = scene().FindComponent<engine::Camera>()) {
        const float viewBottom = camera->object().position().y - camera->size();
        at.y = std::max(at.y, viewBottom + viewMargin);
        object().SetLocalPosition(at);
    }
    startY_ = at.y;
}

void DeathFall::Update() {
    time_ += DeltaTime();
    engine::Vec3 at = object().localPosition();
    at.y = startY_ + hopSpeed * time_ - 0.5f * gravity * time_ * time_;
    object().SetLocalPosition(at);
    SetAlpha(1.0f - std::clamp((time_ - fadeAfter) / fadeSeconds, 0.0f, 1.0f));
}

void DeathFall::SetAlpha(float alpha) {
    for (engine::SceneObject* child : object().children()) {
        if (auto* sprite = child->GetComponent<engine::Sprite>()) sprite->SetAlpha(alpha);
    }
}

}  // namespace game
