#pragma once
// A spring on the ground: the player who walks or drops onto it is thrown upward, well
// higher than a jump carries her. It is a trigger area, so it launches on entering and
// never holds her up; its picture stays stretched out a moment after a launch.
#include <string>

#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Sequence.hpp"

namespace game {

class Spring : public engine::Component, public engine::TriggerListener {
  public:
    static constexpr int kRestFrame = 0;
    static constexpr int kSprungFrame = 1;
    static constexpr float kSprungSeconds = 0.3f;

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Upward speed given to the player, in world units per second.
    float launchSpeed = 10.0f;

  private:
    engine::Sequence ShowSprung();

    engine::SequenceHandle sprung_;
};

}  // namespace game
