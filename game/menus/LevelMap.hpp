#pragma once
// The level map over the main menu, opened by its levels button: a page of levels at a
// time, each in its look with its number, the stars, best time and finds of its best run,
// locked while not reached, and the player's picture at the level reached. It opens on the
// page of the level reached; the arrows, the arrow keys and a gamepad's stick turn the
// pages, and Esc, Space or a gamepad's A or Start close it. A reached level starts through
// the curtain: the level reached as the play button starts it, an earlier one as a replay.
// Levels 1 to 13 always show; the endless levels from 14 on show once reached.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class UiText;
}

namespace game {

struct LevelResult;

class LevelMap : public engine::Component {
  public:
    explicit LevelMap(RunState& run) : run_(run) {}

    static constexpr int kMaxSlots = 12;
    static constexpr int kAlwaysShown = 13;
    static constexpr float kPageAxis = 0.5f;

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    void Open();
    void Close();
    void PreviousPage();
    void NextPage();
    // A tap on the slot with this index on the page shown.
    void Choose(int slot);

    bool open() const;
    int page() const { return page_; }
    // The levels the map holds: 1 up to the higher of 13 and the level reached.
    int LevelCount() const;

    // The overlay, hidden until opened.
    engine::ObjectRef panel;
    // One slot button per level of a page. A slot named S holds "SNumber" (a text),
    // "SLock", "SHere" (the player's picture), "SUnplayed" (shown while reached and not
    // finished, away from the level reached), "SMeadow", "SForest", "SDesert" and "SSnow"
    // (its look), and "SResult" with "SStar1" to "SStar3", "STime", "SDiamonds" and
    // "SSecrets". Shown, a slot is named "MapLevelN" after the level it holds.
    engine::ObjectRef slots;
    engine::ObjectRef previousPage;
    engine::ObjectRef nextPage;
    engine::ComponentRef<engine::UiText> pageLabel;
    engine::ComponentRef<engine::Animator> sceneClose;

  private:
    RunState& run_;
    struct Slot {
        engine::ObjectRef button;
        engine::ObjectRef number;
        engine::ObjectRef lock;
        engine::ObjectRef here;
        engine::ObjectRef unplayed;
        std::array<engine::ObjectRef, 4> looks;
        engine::ObjectRef result;
        std::array<engine::ObjectRef, 3> stars;
        engine::ObjectRef time;
        engine::ObjectRef diamonds;
        engine::ObjectRef secrets;
    };

    Slot FindSlot(engine::SceneObject& button);
    int PageCount() const;
    int ReachedPage() const;
    void ShowPage(int page);
    void Fill(Slot& slot, int level);
    void ShowResult(Slot& slot, const LevelResult* result);
    void TurnByStick();

    std::vector<Slot> slots_;
    int page_ = 0;
    int stickStep_ = 0;  // the page turn the stick's position has made
    bool leaving_ = false;
};

}  // namespace game
