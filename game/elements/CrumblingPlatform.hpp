#pragma once
// A platform that cracks when something lands on it, falls away a moment later and comes
// back after a while. Hidden, its collider's body is off, so nothing stands on it and no
// ground check finds it; its sequence goes on meanwhile and brings it back.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Sequence.hpp"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace game {

class CrumblingPlatform : public engine::Component {
  public:
    static constexpr int kWholeFrame = 0;
    static constexpr int kCrackedFrame = 1;

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;

    bool crumbling() const { return crumbling_.Running(); }

    float crumbleDelay = 0.5f;  // seconds from the landing to the fall
    float returnDelay = 3.0f;   // seconds from the fall to its return
    // Optional: the dust left where it falls.
    engine::TemplateRef dust;

  private:
    engine::Sequence Crumble();
    void ShowFrame(int frame);

    engine::Collider* collider_ = nullptr;
    engine::SequenceHandle crumbling_;
};

}  // namespace game
