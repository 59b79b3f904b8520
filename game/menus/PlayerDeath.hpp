#pragma once
// The death screen of a level scene: once the level's death handling has removed the
// player's object for good, it closes the screen and loads the same level scene afresh,
// so the level restarts from its beginning — after an interstitial, when one had loaded
// by then. It offers no button; the restart is automatic. A "Try again" card shows over
// the closing curtain, and the on-screen counters hold what they showed at the death.
#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/menus/InterstitialCarrier.hpp"
#include "game/platform/GameContext.hpp"

namespace game {

class PlayerDeath : public InterstitialCarrier {
  public:
    explicit PlayerDeath(const GameContext& services)
        : InterstitialCarrier(services, &AdIdentifiers::restartInterstitial) {}

    void Describe(engine::Schema& schema) override;
    void Update() override;

    bool restarting() const { return restarting_; }

    // The screen's closing animation, with the trigger "Close".
    engine::ComponentRef<engine::Animator> sceneClose;
    // Optional: the "Try again" card shown over the closed curtain.
    engine::ObjectRef tryAgainCard;

  private:
    void Start() override;
    // The scene the player died in, whatever the saved level says.
    Destination AfterAd() const override { return Destination::CurrentScene(); }
    void BeginRestart();
    // The screen closes; then the ad shows (the level reloads when it closes) or the level
    // reloads at once.
    engine::Sequence Restart(bool showAd);

    // The player's object, found by name at creation; empty once it has been removed.
    engine::ObjectRef playerObject;
    bool restarting_ = false;
};

}  // namespace game
