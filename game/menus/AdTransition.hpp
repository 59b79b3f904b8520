#pragma once
// A screen-changing button with an interstitial on the way: its plain handler ("Menu",
// "Shop", "Settings") runs the closing transition to a fixed screen; its "Ad" handler
// shows a loaded interstitial first — the button locks, the screen closes, the ad shows a
// second later, and the screen loads once the ad has been closed — and takes the plain way
// when no ad has loaded. Registered once per screen it leads to (MainMenu, GoShop,
// GoSettings), each with its own button field and handler names.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/menus/InterstitialCarrier.hpp"
#include "game/platform/GameContext.hpp"

namespace game {

class AdTransition : public InterstitialCarrier {
  public:
    struct Kind {
        const char* buttonField;   // "menuButton"
        const char* plainHandler;  // "Menu"
        int targetScene;
    };

    AdTransition(const Kind& kind, const GameContext& services)
        : InterstitialCarrier(services), kind_(kind) {}

    void Describe(engine::Schema& schema) override;

    void Plain();
    void Ad();

    engine::ComponentRef<engine::UiButton> button;
    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    Destination AfterAd() const override { return Destination::Scene(kind_.targetScene); }

    const Kind& kind_;
};

}  // namespace game
