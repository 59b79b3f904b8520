#pragma once
// A setting with three values under one preference key, each with its scene object shown
// alone; a missing key shows the kind's usual value, and a value the game never writes
// leaves the objects as the scene set them. Each handler clicks, shows its object, stores
// its value and saves. Registered as JumpSelector ("JumpType": 1 on the left, 2 on the
// right, 0 no button) and ControlsSizeSelector ("ControlsSize": 1 smaller, 2 standard, 3
// larger on-screen controls).
#include <array>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class ThreeStateSetting : public engine::Component {
  public:
    struct Option {
        const char* field;
        const char* handler;
        int value;
    };
    struct Kind {
        const char* key;
        std::array<Option, 3> options;
        int shownWhenMissing;
    };

    explicit ThreeStateSetting(const Kind& kind) : kind_(kind) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;

    void Store(int value);

  private:
    // Shows the object of `value` alone; a value with no object changes nothing.
    void Show(int value);

    const Kind& kind_;
    std::array<engine::ObjectRef, 3> objects_;
};

}  // namespace game
