#pragma once
// One named sound of a scene's sound registry: its clip and how it plays. Each entry
// sits on its own child object of the registry, in list order.
#include <string>

#include "engine/scene/Component.hpp"

namespace game {

class Sound : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;

    std::string name;
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

}  // namespace game
