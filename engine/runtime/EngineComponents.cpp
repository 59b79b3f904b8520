/*
 * Ties the engine's component classes to the type names under which a ComponentFactory creates
 * them.
 */
#include "engine/runtime/EngineComponents.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/ParticleEffect.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Backdrop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TileLayer.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

// SceneBuilder asks its factory for each component by the type string in the blueprint and throws
// a LoadError when it gets none, so this has to run before building a scene that uses these types.
void RegisterEngineComponents(ComponentFactory& factory) {
    factory.Register<Animator>("Animator");
    factory.Register<Backdrop>("Backdrop");
    factory.Register<Camera>("Camera");
    factory.Register<Collider>("Collider");
    factory.Register<ParticleEffect>("ParticleEffect");
    factory.Register<RigidBody>("RigidBody");
    factory.Register<Sprite>("Sprite");
    factory.Register<TileLayer>("TileLayer");
    factory.Register<UiButton>("UiButton");
    factory.Register<UiElement>("UiElement");
    factory.Register<UiImage>("UiImage");
    factory.Register<UiText>("UiText");
}

}  // namespace engine
