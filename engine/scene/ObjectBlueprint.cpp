#include "engine/scene/ObjectBlueprint.hpp"

namespace engine {

std::string ObjectBlueprint::Where() const {
    std::string where = source + ", object '" + name + "'";
    if (fileId != 0) where += " (id " + std::to_string(fileId) + ")";
    return where;
}

}  // namespace engine
