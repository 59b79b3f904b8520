#pragma once
// Keeps the camera on the player, within the level's rectangle, after everything else
// of the frame has moved.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class CameraFollow : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void LateUpdate() override;

    float xMax = 0.0f;
    float yMax = 0.0f;
    float xMin = 0.0f;
    float yMin = 0.0f;
    // The player's object, found by its name "Character" at creation.
    engine::ObjectRef target;
};

}  // namespace game
