#pragma once
// A level's route, as the map holds it: point objects of the class "RouteJump" in its
// "Route" layer, each where the player's centre is when the route jumps. The game itself
// leaves them be; the route tools and the level tests read them.
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

inline constexpr const char* kRouteLayer = "Route";

// The jump marks' x positions in world units, left to right.
std::vector<float> RouteMarks(const nlohmann::json& map);

}  // namespace game
