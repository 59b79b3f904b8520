#pragma once
// A small picture of a level's screen on the settings screen: where the stick and the
// jump button will stand with the current settings. With both on one side the stick moves
// in beside the button, as in the levels, and a note says so; with no jump button only
// the stick shows, with a note that pushing it up jumps.
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {
class UiText;
}

namespace game {

class ControlsPreview : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    void Update() override;

    // The stick, the jump button and the note, children of the preview's screen.
    engine::ObjectRef stick;
    engine::ObjectRef jump;
    engine::ComponentRef<engine::UiText> note;
    // How far from the screen's middle the controls stand, and how far the stick moves
    // in when the button shares its side.
    float cornerX = 80.0f;
    float sharedShift = 46.0f;
};

}  // namespace game
