#include "game/player/CameraShake.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

void CameraShake::Describe(engine::Schema& schema) {
    schema.Field("shakeMagnitude", shakeMagnitude);
    schema.Field("shakeTime", shakeTime);
    schema.Field("mainCamera", mainCamera);
    schema.Handler("ShakeCam", [this] { ShakeCam(); });
    schema.Handler("StartCameraShaking", [this] { StartCameraShaking(); });
    schema.Handler("StopCameraShaking", [this] { StopCameraShaking(); });
}

engine::ComponentRef<CameraShake> CameraShake::FindIn(engine::Scene& scene) {
    engine::SceneObject* holder = scene.FindWithTag("Shake");
    CameraShake* found = holder ? holder->GetComponent<CameraShake>() : nullptr;
    if (!found) return {};
    return {scene.RefTo(*holder), found};
}

// The camera's position is kept relative to its parent: the camera usually rides on the
// object that follows the player, and a shake must come back to rest on it even when
// that object has moved meanwhile. A shake during a shake only lasts longer: the camera
// is already off its rest position then, and a second stepping call would double the jolt.
void CameraShake::ShakeCam() {
    if (!mainCamera) return;
    if (IsInvoking("StartCameraShaking")) {
        CancelInvoke("StopCameraShaking");
    } else {
        cameraInitialPosition = mainCamera->localPosition();
        InvokeRepeating("StartCameraShaking", 0.0f, kStepSeconds);
    }
    Invoke("StopCameraShaking", shakeTime);
}

void CameraShake::StartCameraShaking() {
    if (!mainCamera) return;
    engine::Random& random = services().random;
    const float a = random.Uniform01();
    const float b = random.Uniform01();
    const float dx = a * shakeMagnitude * 2.0f - shakeMagnitude;
    const float dy = b * shakeMagnitude * 2.0f - shakeMagnitude;
    const engine::Vec3 at = mainCamera->localPosition();
    mainCamera->SetLocalPosition({at.x + dx, at.y + dy, at.z});
}

void CameraShake::StopCameraShaking() {
    CancelInvoke("StartCameraShaking");
    if (mainCamera) mainCamera->SetLocalPosition(cameraInitialPosition);
}

}  // namespace game
