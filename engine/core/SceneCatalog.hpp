#pragma once
// Which file holds which scene number; the game decides.
#include <filesystem>
#include <optional>

namespace engine {

class SceneCatalog {
public:
    virtual ~SceneCatalog() = default;
    virtual std::optional<std::filesystem::path> FileFor(int sceneNumber) const = 0;
};

}  // namespace engine
