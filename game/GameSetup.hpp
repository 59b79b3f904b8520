#pragma once
// What the engine needs to know of the game: its physics layers, its components under
// their scene-file names, and its sounds.
#include <string>
#include <vector>

namespace engine {
class ComponentFactory;
class ClipLibrary;
}  // namespace engine

namespace game {

struct GameContext;

// The physics layers scene files may name, in order.
std::vector<std::string> PhysicsLayers();
// The components keep `services`, which must outlive the factory and what it makes.
void RegisterGameComponents(engine::ComponentFactory& factory, const GameContext& services);

}  // namespace game
