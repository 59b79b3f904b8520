#pragma once
// The player's body after a final death, as the player sees it: it hops up and falls out
// of the level, fading, within the second before the "Try again" card. A death below the
// view (a fall into a pit) starts its hop at the view's bottom edge, so it is seen too.
// Only the picture moves: the death itself, its effects and the restart keep their times.
#include "engine/scene/Component.hpp"

namespace game {

class DeathFall : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    float hopSpeed = 6.0f;    // world units a second, upwards at the start
    float gravity = 16.0f;    // world units a second squared
    float viewMargin = 1.8f;  // world units above the view's bottom edge, at least
    float fadeAfter = 0.65f;  // seconds
    float fadeSeconds = 0.3f;

  private:
    void SetAlpha(float alpha);

    float startY_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace game
