#pragma once
// A heart spent on a respawn at a checkpoint shows leaving the hearts counter: a heart
// with "-1" drops away from the counter and fades within a second. It watches the shared
// total; a final death (the player's object gone) is left to the level's death screen.
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class UiImage;
}

namespace game {

class HeartLossCue : public engine::Component {
  public:
    explicit HeartLossCue(const RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void Update() override;

    // The cue (shown while it falls) and its heart picture, which fades.
    engine::ObjectRef cue;
    engine::ComponentRef<engine::UiImage> heart;
    float seconds = 0.9f;
    float fall = 60.0f;  // canvas units over the cue's time

  private:
    void Start();
    void Advance();

    const RunState& run_;
    engine::ObjectRef player_;
    engine::Vec3 restingPlace_;
    int lastHearts_ = 0;
    float shownSeconds_ = -1.0f;  // below 0 while hidden
};

}  // namespace game
