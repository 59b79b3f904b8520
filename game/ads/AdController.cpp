#include "game/ads/AdController.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/UiText.hpp"
#include "game/ads/ChestTime.hpp"
#include "game/platform/AdSdk.hpp"
#include "game/state/BankedTotal.hpp"
#include "game/state/Keys.hpp"
#include "game/state/RunState.hpp"

namespace game {

namespace {

// What tells the three rewarded slots apart.
struct RewardSlot {
    const char* getMoreHandler;
    const char* buttonField;
    const char* effectField;
    int RunState::*total;  // the run's total it pays into
    int amount;
    const char* totalKey;
};

constexpr RewardSlot kRewardSlots[AdController::kSlots] = {
    {"GetMoreCoins", "coinsButton", "coinPS", &RunState::totalCoins, 50, keys::kTotalCoins},
    {"GetMoreDiamonds", "diamondsButton", "diamondPS", &RunState::totalDiamonds, 3,
     keys::kTotalDiamonds},
    {"GetMoreHearts", "heartsButton", "heartPS", &RunState::totalHearts, 5, keys::kTotalHearts},
};

// The numbered names of a slot's fields, handlers and chest key ("ChestClick2").
struct SlotNames {
    std::string msToWait, chestClick, requestRewardAd, showRewardAd, loaded, opening, rewarded,
        closed, chestKey;
};

// Built on the first call and kept in a static, so the c_str() pointers that Describe passes to
// the schema stay valid after it returns.
const std::array<SlotNames, AdController::kSlots>& Names() {
    static const auto names = [] {
        std::array<SlotNames, AdController::kSlots> all;
        for (int slot = 0; slot < AdController::kSlots; ++slot) {
            const std::string n = std::to_string(slot + 1);
            all[slot] = {"msToWait" + n,
                         "ChestClick" + n,
                         "RequestRewardAd" + n,
                         "ShowRewardAd" + n,
                         "HandleOnRewardedAdLoaded" + n,
                         "HandleOnRewardedAdOpening" + n,
                         "HandleOnAdRewarded" + n,
                         "HandleOnRewardedAdClosed" + n,
                         keys::LastChestOpen(slot + 1)};
        }
        return all;
    }();
    return names;
}

// A wait longer than this is a mistake in the scene (and loses the float's precision).
constexpr float kLongestWaitMs = 30.0f * 24 * 3600 * 1000;

// The text shown on a button: its first child with a text.
engine::UiText* TextOf(engine::UiButton& button) {
    for (engine::SceneObject* child : button.object().children()) {
        if (auto* text = child->GetComponent<engine::UiText>()) return text;
    }
    return nullptr;
}

}  // namespace

void AdController::Describe(engine::Schema& schema) {
    for (int slot = 0; slot < kSlots; ++slot)
        schema.Field(Names()[slot].msToWait.c_str(), msToWait[slot]);
    for (int slot = 0; slot < kSlots; ++slot) {
        const RewardSlot& kind = kRewardSlots[slot];
        const SlotNames& names = Names()[slot];
        schema.Field(kind.buttonField, slots[slot].button);
        schema.Field(kind.effectField, slots[slot].effect);
        // The slot is captured by value, since the handlers run after the loop variable is gone.
        schema.Handler(kind.getMoreHandler, [this, slot] { GetMore(slot); });
        schema.Handler(names.chestClick.c_str(), [this, slot] { ChestClick(slot); });
        schema.Handler(names.requestRewardAd.c_str(), [this, slot] { RequestRewardAd(slot); });
        schema.Handler(names.showRewardAd.c_str(), [this, slot] { ShowRewardAd(slot); });
        schema.Handler(names.loaded.c_str(), [this, slot] { ShowRewardAd(slot); });
        schema.Handler(names.opening.c_str(), [] {});
        schema.Handler(names.rewarded.c_str(), [this, slot] { HandleOnAdRewarded(slot); });
        schema.Handler(names.closed.c_str(), [this, slot] { HandleOnRewardedAdClosed(slot); });
    }
    schema.Field("banner", banner);
    schema.Handler("RequestBannerAd", [this] { RequestBannerAd(); });
    schema.Handler("DestroyBannerAd", [this] { DestroyBannerAd(); });
    schema.Handler("RequestInterstitialAd", [this] { adInterstitial.RequestInterstitialAd(); });
    schema.Handler("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
}

std::string AdController::CheckFields() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const float wait = msToWait[slot];
        // NaN would pass both comparisons, as each is false for it, so isfinite has to catch it.
        if (!std::isfinite(wait) || wait < 0.0f || wait > kLongestWaitMs) {
            return Names()[slot].msToWait + " must be between 0 and 30 days in milliseconds";
        }
    }
    return "";
}

void AdController::Awake() {
    idApp = game_.adIds.application;
    idBanner = game_.adIds.banner;
    idInterstitial = game_.adIds.interstitial;
    idReward = game_.adIds.rewarded;
    adReward = &game_.ads.SharedRewardedVideo();
    // The slot initialises the SDK with the application identifier and asks for its ad; a
    // closed ad is replaced by a new one at once.
    adInterstitial.Start([this] { adInterstitial.RequestInterstitialAd(); });
    RequestBannerAd();
    for (int slot = 0; slot < kSlots; ++slot) SetUpChest(slot);
}

void AdController::SetUpChest(int slot) {
    lastChestOpen[slot] = chest::ReadStamp(services().store, Names()[slot].chestKey);
    if (IsChestReady(slot)) {
        SetText(slot, "Watch");  // the button keeps the state the scene gave it
        return;
    }
    slots[slot].button->SetInteractable(false);
    interact[slot] = false;
}

void AdController::Update() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (interact[slot]) continue;
        if (IsChestReady(slot)) {
            // A ready chest waits for the video under way to close before it can be tapped.
            ShowReady(slot, !pendingSlot_);
        } else {
            SetText(slot, chest::CountdownText(chest::SecondsLeft(
                              msToWait[slot], lastChestOpen[slot], chest::Now(services().clock))));
        }
    }
}

void AdController::OnDestroy() {
    DestroyBannerAd();
    adInterstitial.End();
    for (auto& sets : subscriptions_) sets.clear();
}

// Unlike ChestClick, this neither stamps the chest nor touches interact; the wait restarts only at
// the close.
void AdController::GetMore(int slot) {
    if (pendingSlot_) return;
    LockAllButtons();
    SetText(slot, "Loading");
    RequestRewardAd(slot);
}

void AdController::ChestClick(int slot) {
    if (pendingSlot_) return;
    StampChest(slot);
    // Takes the chest away from Update, which would otherwise replace "Loading" with the countdown
    // on the next frame.
    interact[slot] = true;
    LockAllButtons();
    SetText(slot, "Loading");
    RequestRewardAd(slot);
}

void AdController::RequestRewardAd(int slot) {
    pendingSlot_ = slot;
    adReward->LoadAd(AdRequest{}, idReward);
    subscriptions_[slot].push_back(
        {adReward->OnAdLoaded.Subscribe([this, slot] { ShowRewardAd(slot); }),
         adReward->OnAdOpening.Subscribe([] {}),
         adReward->OnAdRewarded.Subscribe([this, slot] { HandleOnAdRewarded(slot); }),
         adReward->OnAdClosed.Subscribe([this, slot] { HandleOnRewardedAdClosed(slot); })});
}

// The slot goes unused because all slots share one video. A call before the video has loaded does
// nothing.
void AdController::ShowRewardAd(int) {
    if (adReward->IsLoaded()) adReward->Show();
}

void AdController::HandleOnAdRewarded(int slot) {
    const RewardSlot& kind = kRewardSlots[slot];
    int& total = game_.run.*kind.total;
    PayInto(total, kind.amount);
    slots[slot].effect->Play();
    services().store.SetInt(kind.totalKey, total);
    static_cast<void>(services().store.Save());  // a failed save is warned of and shown on screen
}

void AdController::HandleOnRewardedAdClosed(int slot) {
    slots[slot].button->SetInteractable(false);
    interact[slot] = false;
    for (int other = 0; other < kSlots; ++other) {
        if (other != slot && IsChestReady(other)) ShowReady(other, true);
    }
    auto& sets = subscriptions_[slot];
    if (!sets.empty()) sets.erase(sets.begin());
    if (pendingSlot_ == slot) pendingSlot_.reset();
    StampChest(slot);
}

bool AdController::IsChestReady(int slot) const {
    return chest::IsReady(
        chest::SecondsLeft(msToWait[slot], lastChestOpen[slot], chest::Now(services().clock)));
}

void AdController::ShowReady(int slot, bool offered) {
    SetText(slot, "Watch");
    if (offered) slots[slot].button->SetInteractable(true);
}

void AdController::RequestBannerAd() {
    adBanner = game_.ads.CreateBanner(idBanner, AdSize::Banner, AdPosition::Bottom);
    if (banner) adBanner->LoadAd(AdRequest{});
}

void AdController::DestroyBannerAd() {
    // The banner may already be gone, as both a scene handler and OnDestroy lead here.
    if (adBanner) adBanner->Destroy();
    adBanner.reset();
    services().log.Info("reclama stearsa");
}

// Memory and store get the same value, so a reloaded screen resumes the same wait.
void AdController::StampChest(int slot) {
    lastChestOpen[slot] = chest::Now(services().clock);
    chest::WriteStamp(services().store, Names()[slot].chestKey, lastChestOpen[slot]);
}

void AdController::LockAllButtons() {
    for (SlotView& view : slots) view.button->SetInteractable(false);
}

void AdController::SetText(int slot, const std::string& text) {
    if (engine::UiText* shown = TextOf(*slots[slot].button)) shown->SetText(text);
}

}  // namespace game
