#pragma once
// The full-screen card of a house ad, the root of the house ad and house video templates:
// it shows one of its posters, each a shop entry — one the player does not own yet while
// there is any — drawn on the player's own character; it reveals its close button after a
// short wait, and reports the player's tap on it to the ad that put the card up. A video's
// card also shows how long the video still plays.
#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/UiText.hpp"

namespace game {

class HouseAdCard : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;

    // Who hears of the player closing the card (null: nobody).
    void OnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }
    // The close button's handler: the card goes and the ad hears of it.
    void Close();
    // The card goes without a word (its ad is taken down).
    void Dismiss();
    // The text of the countdown, when the card has one.
    void SetCountdown(std::string text);
    // Which poster is on show, counted from 0.
    int shownPoster() const { return shownPoster_; }

    engine::ObjectRef closeButton;
    engine::ObjectRef posters;  // one HouseAdPoster child per shop entry; one of them is shown
    float closeDelay = 2.0f;
    engine::ComponentRef<engine::UiText> countdown;  // optional

  private:
    void ShowOnePoster();

    std::function<void()> onClosed_;
    int shownPoster_ = -1;
    bool gone_ = false;
};

}  // namespace game
