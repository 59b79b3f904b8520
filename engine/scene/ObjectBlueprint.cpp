#include "engine/scene/ObjectBlueprint.hpp"

namespace engine {

std::string ObjectBlueprint::Where() const {
    std::string where = source + ", object '" + name + "'";
    if (fileId != 0) where += " (id " + std::to_string(fileId) + ")";
    return where;
}

std::size_t ObjectBlueprint::ObjectCount() const {
    std::size_t count = 1;
    for (const ObjectBlueprint& child : children) count += child.ObjectCount();
    return count;
}

}  // namespace engine
