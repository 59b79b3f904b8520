#pragma once
// A coin, diamond or heart lying in a level: when the player touches it, it sounds,
// leaves its sparkle behind, adds itself to the player's counts in memory and goes.
// One class serves the three kinds; the kind decides the names and the counts.
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/pickups/PickupKind.hpp"

namespace game {

class Pickup : public engine::Component, public engine::TriggerListener {
  public:
    Pickup(const PickupKind& kind, RunState& run) : kind_(kind), run_(run) {}

    void Describe(engine::Schema& schema) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The one-shot effect left where the pickup was taken (`coinPS`, `diamondPS`, `heartPS`).
    engine::TemplateRef effect;

  private:
    const PickupKind& kind_;
    RunState& run_;
};

}  // namespace game
