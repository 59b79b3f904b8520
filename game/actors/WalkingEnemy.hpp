#pragma once
// A skeleton or a zombie: it walks along its platform, turns where the ground ends, and
// dies when the player lands on its head, leaving a body and an effect behind and
// shaking the camera. Touching its tagged trigger area is the player's own business.
// One class serves both kinds; the kind decides the names of the template fields.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/actors/EnemyKind.hpp"

namespace game {

class CameraShake;

class WalkingEnemy : public engine::Component {
  public:
    explicit WalkingEnemy(const EnemyKind& kind) : kind_(kind) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // The death step: gone at the end of the frame, with a body, an effect and a shake.
    void Hurt();

    float speed = 0.0f;
    bool movingRight = true;  // true: the next turn faces it left
    engine::ObjectRef pathCheck;
    engine::ObjectRef headCheck;
    engine::LayerMask whatIsPlayer;
    engine::LayerMask whatIsPath;
    float checkRadius = 0.0f;
    bool onHead = false;                      // last head check, on physics ticks
    bool onPath = false;                      // last path check, on physics ticks
    engine::TemplateRef effect;               // `skeletonPs` / `zombiePs`
    engine::TemplateRef deadBody;             // `deadSkeleton` / `deadZombie`
    engine::ComponentRef<CameraShake> shake;  // found at creation by the tag "Shake"

  private:
    void Bob();
    bool Overlaps(const engine::ObjectRef& point, engine::LayerMask mask);

    const EnemyKind& kind_;
    float lineY_ = 0.0f;  // the height it bobs about, where it was placed
    float bobClock_ = 0.0f;
};

}  // namespace game
