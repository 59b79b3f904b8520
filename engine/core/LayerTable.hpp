#pragma once
// The physics layer names of a game (at most 16, Box2D's category bits), fixed at start-up. Scene
// files name layers and layer masks by these names, so a misspelt layer is a load error.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LayerMask.hpp"

namespace engine {

class LayerTable {
  public:
    explicit LayerTable(std::vector<std::string> names);

    std::optional<int> Find(const std::string& name) const;
    const std::string& Name(int layer) const { return names_.at(layer); }
    int Count() const { return static_cast<int>(names_.size()); }
    // "Ground, Dirt" or "Ground|Dirt" → mask; an unknown name fills `unknown`.
    std::optional<LayerMask> ParseMask(const std::string& text, std::string& unknown) const;

  private:
    std::vector<std::string> names_;
};

}  // namespace engine
