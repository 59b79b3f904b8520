#pragma once
// A checkpoint: when the player touches it, its position and the current level become
// the respawn point of heart respawns, saved at once. It shows raised while it is the
// stored respawn point of this level; raised anew, it sends up a little burst (raising
// it has no sound).
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/RunState.hpp"

namespace game {

class Checkpoint : public engine::Component, public engine::TriggerListener {
  public:
    static constexpr int kLoweredFrame = 0;
    static constexpr int kRaisedFrame = 1;

    explicit Checkpoint(const RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Optional: the burst shown when the checkpoint is raised anew.
    engine::TemplateRef raisePS;

  private:
    bool IsStoredRespawnPoint() const;
    void ShowRaised(bool raised);

    const RunState& run_;
};

}  // namespace game
