#pragma once
// Each subsystem registers its components under their scene-file names in its own
// <Subsystem>Components.cpp; RegisterGameComponents calls them all.
namespace engine {
class ComponentFactory;
}

namespace game {

struct GameServices;

void RegisterSoundComponents(engine::ComponentFactory& factory);
void RegisterPlayerComponents(engine::ComponentFactory& factory);
void RegisterPickupComponents(engine::ComponentFactory& factory);
void RegisterActorComponents(engine::ComponentFactory& factory);
void RegisterMenuComponents(engine::ComponentFactory& factory, const GameServices& services);
void RegisterAdComponents(engine::ComponentFactory& factory, const GameServices& services);
void RegisterPlatformComponents(engine::ComponentFactory& factory);
void RegisterShopComponents(engine::ComponentFactory& factory);
void RegisterServicesComponents(engine::ComponentFactory& factory, const GameServices& services);

}  // namespace game
