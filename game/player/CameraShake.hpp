#pragma once
// Jolts the camera briefly when something dies: random steps every 0.005 s for
// `shakeTime` seconds, then the camera goes back to where it was.
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class CameraShake : public engine::Component {
  public:
    static constexpr float kStepSeconds = 0.005f;

    // The level's camera shake, on the object tagged "Shake"; empty when there is none.
    static engine::ComponentRef<CameraShake> FindIn(engine::Scene& scene);

    void Describe(engine::Schema& schema) override;

    // Starts a shake.
    void ShakeCam();
    // One shake step; run repeatedly by name.
    void StartCameraShaking();
    // The end of a shake; run once by name.
    void StopCameraShaking();

    engine::Vec3 cameraInitialPosition;
    float shakeMagnitude = 0.7f;
    float shakeTime = 0.4f;
    engine::ObjectRef mainCamera;
};

}  // namespace game
