#pragma once
// Writes the Tiled project file that teaches Tiled every component of the game as a
// custom class, with each field's type and default value, so that authors edit the
// scenes' components in Tiled's property editor.
#include <nlohmann/json.hpp>

namespace engine {

class ComponentFactory;

nlohmann::json TiledProject(const ComponentFactory& factory);

}  // namespace engine
