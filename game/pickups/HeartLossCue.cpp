#include "game/pickups/HeartLossCue.hpp"

#include <algorithm>

#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiImage.hpp"
#include "game/player/CharacterController.hpp"

namespace game {

void HeartLossCue::Describe(engine::Schema& schema) {
    schema.Field("cue", cue);
    schema.Field("heart", heart);
    schema.Field("seconds", seconds);
    schema.Field("fall", fall);
}

void HeartLossCue::Awake() {
    player_ = CharacterController::FindIn(scene());
    restingPlace_ = cue->localPosition();
    cue->SetActive(false);
    lastHearts_ = run_.totalHearts;
}

void HeartLossCue::Update() {
    const int hearts = run_.totalHearts;
    const bool respawned = hearts < lastHearts_ && player_ && !player_->removalPending();
    lastHearts_ = hearts;
    if (respawned) Start();
    if (shownSeconds_ >= 0.0f) Advance();
}

void HeartLossCue::Start() {
    shownSeconds_ = 0.0f;
    cue->SetActive(true);
}

void HeartLossCue::Advance() {
    // With 0.9 seconds and a fall of 60, 0.45 seconds gives t = 0.5: 30 units of offset and half
    // alpha.
    const float t = std::min(shownSeconds_ / seconds, 1.0f);
    cue->SetLocalPosition({restingPlace_.x, restingPlace_.y + fall * t, restingPlace_.z});
    heart->SetAlpha(1.0f - t);
    shownSeconds_ += DeltaTime();
    if (t < 1.0f) return;
    shownSeconds_ = -1.0f;
    cue->SetActive(false);
}

}  // namespace game
