#pragma once
// The small notice our game-services package shows when an achievement is unlocked for
// the first time, the root of the toast template: it slides in from the nearer edge of the
// screen to where the screen wants it, shows the achievement's icon and name, and slides
// away again. A screen marks that place, clear of its title and panels, with an object
// named "ToastSpot" (the last one shown, so an open panel's own spot wins); without one the
// toast rests at `restY`. The package keeps
// the time; the toast only takes its place for it, and tells the package when it goes.
#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace game {

class AchievementToast : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void OnDestroy() override;

    static constexpr const char* kSpotName = "ToastSpot";

    // Names the achievement and shows the child of `icons` named `icon` (none: no icon).
    void Show(const std::string& name, const std::string& icon);
    // Its place after `shownFor` of `showSeconds`: sliding in, resting, sliding out, at the
    // screen's spot for it as things stand now.
    void Place(double shownFor, double showSeconds);
    // Who hears of the toast leaving the scene (null: nobody).
    void OnGone(std::function<void()> handler) { onGone_ = std::move(handler); }
    // Takes the toast down without a word.
    void Dismiss();

    engine::ObjectRef title;
    engine::ObjectRef icons;
    float restY = 158.0f;    // its centre while it rests, below the counters at the top
    float hiddenY = -70.0f;  // its centre out of sight above the screen
    float slideSeconds = 0.35f;

  private:
    void TakeSpot();

    std::function<void()> onGone_;
};

}  // namespace game
