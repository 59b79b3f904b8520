#pragma once
// The card a shown house ad keeps on screen: put up in the scene on screen, told of the
// player's close, and taken down; it reads as gone once its scene has ended.
#include <functional>

#include "engine/scene/ObjectRef.hpp"
#include "game/platform/HouseAdHost.hpp"

namespace game {

class HouseAdCard;

class HouseCardOnStage {
  public:
    // Puts up a card of `kind`, which calls `onClosed` when the player closes it; false when
    // no scene can show one.
    bool PutUp(HouseAdHost& network, HouseAdHost::Card kind, std::function<void()> onClosed);
    // The card while its scene lasts, else null.
    HouseAdCard* card() const { return object_ ? card_ : nullptr; }
    // The network time at which it was put up.
    double shownTime() const { return shownTime_; }
    // The player closed it: the card goes by itself.
    void Forget();
    // Removes the card, unheard, while its scene lasts.
    void TakeDown();

  private:
    HouseAdCard* card_ = nullptr;
    engine::ObjectRef object_;
    double shownTime_ = 0.0;
};

}  // namespace game
