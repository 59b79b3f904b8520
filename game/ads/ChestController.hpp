#pragma once
// The free chest: tapped while ready ("Open") it pays 50 coins and 3 diamonds at once,
// with no ad, shows itself opened and counts down its own wait ("LastChestOpen"), after
// which it closes again and can be opened anew.
#include <cstdint>

#include "engine/anim/ParticleEffect.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/state/RunState.hpp"

namespace game {

class ChestController : public engine::Component {
  public:
    static constexpr int kCoins = 50;
    static constexpr int kDiamonds = 3;

    explicit ChestController(RunState& run) : run_(run) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    void ChestClick();
    // True when the wait is over.
    bool IsChestReady() const;

    float msToWait = 50000.0f;
    engine::ComponentRef<engine::UiButton> chestButton;
    std::uint64_t lastChestOpen = 0;  // clock ticks
    engine::ObjectRef openedChest;
    engine::ObjectRef closedChest;
    engine::ComponentRef<engine::ParticleEffect> coinPS;
    engine::ComponentRef<engine::ParticleEffect> diamondPS;

  private:
    // The button reads "Open" and the chest is shown closed.
    void ShowReady();
    void SetText(const std::string& text);
    void ShowOpened(bool opened);

    RunState& run_;
};

}  // namespace game
