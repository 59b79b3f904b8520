#include "game/levels/RouteMarks.hpp"

#include <algorithm>

#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"

namespace game {

using engine::json_fields::ArrayOf;
using engine::json_fields::ClassOf;
using engine::json_fields::TextOf;

std::vector<float> RouteMarks(const nlohmann::json& map) {
    std::vector<float> marks;
    for (const nlohmann::json& layer : ArrayOf(map, "layers")) {
        if (TextOf(layer, "name") != kRouteLayer) continue;
        for (const nlohmann::json& object : ArrayOf(layer, "objects")) {
            if (ClassOf(object) != "RouteJump") continue;
            marks.push_back(object.value("x", 0.0f) / engine::AssetLibrary::kPixelsPerUnit);
        }
    }
    std::sort(marks.begin(), marks.end());
    return marks;
}

}  // namespace game
