#pragma once
// The rewards screen: three reward chests (coins, diamonds, hearts), each on a wall-clock
// timer and paid for by watching a rewarded video, a banner at the bottom, and an
// interstitial of the screen's own. A ready chest's button reads "Watch"; a tap stamps the
// chest, locks the three buttons and asks for the video, which is shown as soon as it has
// loaded. Watched to the end it pays the slot's amount into the player's saved total; its
// close stamps the chest again and the button counts down the chest's wait ("4m 59s").
//
// The three slots are one piece of code over a table; each handler is registered under
// its numbered name (ChestClick1, RequestRewardAd2, HandleOnAdRewarded3, ...).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleEffect.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/ads/InterstitialSlot.hpp"
#include "game/platform/BannerView.hpp"
#include "game/platform/GameContext.hpp"
#include "game/platform/RewardedVideo.hpp"

namespace game {

class AdController : public engine::Component {
  public:
    static constexpr int kSlots = 3;  // 0 coins, 1 diamonds, 2 hearts; named 1 to 3

    explicit AdController(const GameContext& services)
        : adInterstitial(services), game_(services) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Button handlers (GetMoreCoins, ..., ChestClick1, ...). While one slot's video is
    // asked for and not yet closed, every other tap is refused: one video pays one reward.
    void GetMore(int slot);
    void ChestClick(int slot);
    // The slot's rewarded video and its four handlers on the shared video object.
    void RequestRewardAd(int slot);
    void ShowRewardAd(int slot);
    void HandleOnAdRewarded(int slot);
    void HandleOnRewardedAdClosed(int slot);
    // True when the chest's wait is over (the button reads "Watch" once the screen sees it).
    bool IsChestReady(int slot) const;
    void RequestBannerAd();
    void DestroyBannerAd();
    void ShowInterstitialAd() { adInterstitial.ShowInterstitialAd(); }

    // The slot whose video is asked for and not yet closed, if any.
    std::optional<int> pendingSlot() const { return pendingSlot_; }

  private:
    // A slot's button (its text child shows "Watch", "Loading" or the countdown) and the
    // burst played when it pays.
    struct SlotView {
        engine::ComponentRef<engine::UiButton> button;
        engine::ComponentRef<engine::ParticleEffect> effect;
    };

    // Scene-set: each chest's wait in milliseconds, the slots' views, and the banner flag.
    std::array<float, kSlots> msToWait{};
    std::array<bool, kSlots> interact{true, true, true};  // false: the frame tick minds the chest
    std::array<std::uint64_t, kSlots> lastChestOpen{};    // clock ticks
    std::array<SlotView, kSlots> slots;  // coinsButton, coinPS, diamondsButton, ...
    bool banner = false;                 // whether the banner is loaded
    std::unique_ptr<BannerView> adBanner;
    InterstitialSlot adInterstitial;
    RewardedVideo* adReward = nullptr;  // the SDK's shared video: taken, never owned
    std::string idApp;
    std::string idBanner;
    std::string idInterstitial;
    std::string idReward;

    struct Subscriptions {
        engine::Subscription loaded, opening, rewarded, closed;
    };

    void SetUpChest(int slot);
    // The chest is ready: its button says so, and is offered unless `offered` is false.
    void ShowReady(int slot, bool offered);
    void StampChest(int slot);
    void LockAllButtons();
    void SetText(int slot, const std::string& text);

    // The game's services outlive every screen.
    const GameContext& game_;
    // Every set of handlers a slot has on the shared video, oldest first.
    std::array<std::vector<Subscriptions>, kSlots> subscriptions_;
    std::optional<int> pendingSlot_;
};

}  // namespace game
