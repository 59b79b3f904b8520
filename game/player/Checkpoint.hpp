#pragma once
// A checkpoint: when the player touches it, its position and the current level become
// the respawn point of heart respawns, saved at once. It shows raised while it is the
// stored respawn point of this level.
#include "engine/scene/Component.hpp"

namespace game {

class Checkpoint : public engine::Component {
  public:
    static constexpr int kLoweredFrame = 0;
    static constexpr int kRaisedFrame = 1;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool IsStoredRespawnPoint() const;
    void ShowRaised(bool raised);
};

}  // namespace game
