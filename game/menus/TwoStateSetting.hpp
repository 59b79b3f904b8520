#pragma once
// A setting with two values under one preference key, shown by two scene objects A and B
// of which exactly one is on show: A for the value 1 or a missing key, B for any other
// value. One handler stores 1 and shows A, the other stores 2 and shows B; each clicks
// first and saves last. Registered as MusicSelector, SoundSelector, JoystickSettings and
// CharacterSelector, each with its key, field names and handler names. The character
// selector shows neither character until one has been chosen: nothing is chosen for a new
// player.
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class TwoStateSetting : public engine::Component {
  public:
    struct Kind {
        const char* key;
        const char* fieldA;
        const char* fieldB;
        const char* handlerStoringOne;  // shows A
        const char* handlerStoringTwo;  // shows B
        bool missingShowsNeither;       // a missing key hides both A and B
    };

    explicit TwoStateSetting(const Kind& kind) : kind_(kind) {}

    void Describe(engine::Schema& schema) override;
    // The display step: the key is only read, never written.
    void Awake() override;

    void Store(int value);

    engine::ObjectRef a;
    engine::ObjectRef b;

  private:
    void Show(bool showA);

    const Kind& kind_;
};

}  // namespace game
