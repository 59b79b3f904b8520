#pragma once
// The engine's own components: Collider, RigidBody, Sprite, Animator, ParticleEffect,
// Camera, TileLayer, Backdrop and the user-interface widgets.

namespace engine {

class ComponentFactory;

void RegisterEngineComponents(ComponentFactory& factory);

}  // namespace engine
