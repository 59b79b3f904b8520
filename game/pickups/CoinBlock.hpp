#pragma once
// A block hit from below for coins. Each new bump of the player's head (a touch from
// under it that was not there on the tick before) gives one coin, counted as a coin
// pickup is, until the block has given the coins it holds; then it shows empty and stays
// a plain solid block.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/CoinHolder.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class Collider;
}

namespace game {

class CoinBlock : public engine::Component, public CoinHolder {
  public:
    static constexpr int kFullFrame = 0;
    static constexpr int kEmptyFrame = 1;
    // The coin's sparkle shows this far above the block's centre.
    static constexpr float kCoinRise = 0.8f;

    explicit CoinBlock(RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;

    int coinsLeft() const { return coins; }
    int coinsHeld() const override { return coins; }

    int coins = 1;               // coins it still holds
    engine::TemplateRef coinPS;  // the sparkle of a coin given

  private:
    void GiveCoin();

    RunState& run_;
    engine::Collider* collider_ = nullptr;
    bool bumped_ = false;  // something touched it from below on the last tick
};

}  // namespace game
