#pragma once
// The shop screen: the catalogue of 27 entries with their prices and their buttons, the
// purchase, equip and unequip handlers (Buy1 … Buy21, ButterflyBuyCoins2, BearEquip3, …;
// a purchase the player cannot afford shakes its price button),
// the refresh that brings every entry's buttons in line with its store keys on every
// frame, and the nine pages with their navigation groups, changed behind the panel's
// closing and opening animation.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/shop/ShopEntry.hpp"
#include "game/state/Keys.hpp"
#include "game/state/RunState.hpp"

namespace game {

class ShopManager : public engine::Component {
  public:
    static constexpr int kPageCount = 9;
    static constexpr int kNavigationGroupCount = 8;

    explicit ShopManager(RunState& run) : run_(run), entries_(ShopCatalogue()) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    // The open step: page 1, no navigation group, the open flags' buttons.
    void Awake() override;
    // The refresh.
    void Update() override;

    // The entries in the refresh's order: butterflies, bears, character items.
    const std::vector<ShopEntry>& entries() const { return entries_; }
    std::vector<ShopEntry>& entries() { return entries_; }

    void Buy(const ShopEntry& entry, const ShopOffer& offer);
    void Equip(const ShopEntry& entry);
    void Unequip(const ShopEntry& entry);
    // The page change to page 1 … 9.
    void ChangePage(int page);

    engine::ComponentRef<engine::Animator> sceneAnim;

  private:
    void DescribePrices(engine::Schema& schema);
    void DescribeObjects(engine::Schema& schema);
    void DescribeHandlers(engine::Schema& schema);

    void ShakePrice(const ShopOffer& offer);
    // `bear`: the value this entry, if a bear, leaves for the key "Bear".
    void RefreshEntry(const ShopEntry& entry, std::optional<int>& bear);
    // What the refresh does beside the buttons: an item's particle flag, a bear's "Bear".
    void NoteEquipped(const ShopEntry& entry, bool equipped, std::optional<int>& bear);
    engine::Sequence PageChange(int page);
    void ShowPage(int page);

    RunState& run_;
    std::vector<ShopEntry> entries_;
    // In the order the page change sets them: backMenu … backMenu6, bothMenu, bothMenu2.
    std::array<engine::ObjectRef, kNavigationGroupCount> navigation_;
    std::array<engine::ObjectRef, kPageCount> sectors_;
};

}  // namespace game
