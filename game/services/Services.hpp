#pragma once
// Reports to the game-services package. At creation it starts the package with automatic
// sign-in and submits the current level to the level leaderboard; on every frame it asks
// for the unlock of the first achievement whose condition holds, again each frame while it
// holds, and leaves it to the package to take a repeated unlock as harmless.
#include <cstdint>
#include <optional>

#include "engine/scene/Component.hpp"
#include "game/platform/GameServicesPackage.hpp"

namespace game {

struct GameContext;

class Services : public engine::Component {
  public:
    explicit Services(const GameContext& game) : game_(game) {}

    void Awake() override;
    void Update() override;
    void OnInitializationComplete();

  private:
    // What the achievements' conditions read: the store's writes and the level reached.
    struct Read {
        std::uint64_t storeChanges;
        int reachedLevel;
        friend bool operator==(const Read&, const Read&) = default;
    };

    const GameContext& game_;
    // Where none held last: nothing can hold until one of them moves.
    std::optional<Read> noneHeldAt_;
    // The handler's subscription ends with this component, so a scene change before the
    // package completes cannot leave it calling a component that is gone.
    engine::Subscription subscription_;
};

}  // namespace game
