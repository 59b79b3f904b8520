// The player's set-up at level start: controls layout, equipped items, the variant on
// show, the companion butterfly, the shared state taken from the store, and the music.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::PlayerWorld;

// ---------------------------------------------------------------- controls layout

struct LayoutCase {
    // An empty value leaves the key out of the store, which is not the same as storing 0: a
    // missing jump type gives the right button, while 0 gives none.
    std::optional<int> joystickType, jumpType;
    bool leftStick, rightStick, jumpLeft, jumpRight, leftLevel, rightLevel, middleLevel;
};

const LayoutCase kLayouts[] = {
    // Nothing stored: joystick left, jump right, the level number in the middle.
    {std::nullopt, std::nullopt, true, false, false, true, false, false, true},
    {1, 2, true, false, false, true, false, false, true},
    {2, 1, false, true, true, false, false, false, true},
    {1, 1, true, false, true, false, false, false, true},
    // No jump button: the number takes the side the joystick leaves free.
    {1, 0, true, false, false, false, false, true, false},
    {2, 0, false, true, false, false, true, false, false},
    // Any other joystick value puts it on the right.
    {7, 2, false, true, false, true, false, false, true},
    // An unknown jump value leaves the buttons as the scene has them and the numbers as
    // the joystick's side put them.
    {1, 5, true, false, true, true, false, true, false},
};

class ControlsLayout : public PlayerWorld, public ::testing::WithParamInterface<LayoutCase> {};

// The settings are read while the level loads, so they have to be stored before Load.
TEST_P(ControlsLayout, FollowsTheJoystickAndJumpSettings) {
    const LayoutCase& c = GetParam();
    if (c.joystickType) h.store.SetInt(keys::kJoystickType, *c.joystickType);
    if (c.jumpType) h.store.SetInt(keys::kJumpType, *c.jumpType);
    Load();
    EXPECT_EQ(h.Shown("LeftJoystickArea"), c.leftStick);
    EXPECT_EQ(h.Shown("RightJoystickArea"), c.rightStick);
    EXPECT_EQ(h.Shown("JumpLeft"), c.jumpLeft);
    EXPECT_EQ(h.Shown("JumpRight"), c.jumpRight);
    EXPECT_EQ(h.Shown("LeftLevel"), c.leftLevel);
    EXPECT_EQ(h.Shown("RightLevel"), c.rightLevel);
    EXPECT_EQ(h.Shown("MiddleLevel"), c.middleLevel);
}

INSTANTIATE_TEST_SUITE_P(Settings, ControlsLayout, ::testing::ValuesIn(kLayouts));

using FirstRun = PlayerWorld;

// A missing key is filled in with its default at load, but nothing is saved to disk for it.
TEST_F(FirstRun, WritesTheDefaultsWithoutSavingThem) {
    Load();
    EXPECT_EQ(h.store.GetInt(keys::kJoystickType), 1);
    EXPECT_EQ(h.store.GetInt(keys::kJumpType), 2);
    for (const char* key : {keys::kTotalCoins, keys::kTotalDiamonds, keys::kTotalHearts}) {
        EXPECT_TRUE(h.store.HasKey(key)) << key;
        EXPECT_EQ(h.store.GetInt(key), 0) << key;
    }
    const std::vector<std::string> unsaved = h.store.UnsavedKeys();
    // The two control settings and the three totals, five keys in all. A default newly written at
    // load would raise this count.
    EXPECT_EQ(unsaved.size(), 5u);
    EXPECT_TRUE(h.Shown("Girl"));  // characterType starts at 3
    EXPECT_TRUE(h.Shown("Sprout"));
    EXPECT_FALSE(h.Shown("Aura"));
}

// Uses a harness of its own, since this load is meant to fail. The error has to name both the
// field and the object, so that a level maker can find the bad entry.
TEST(PlayerFields, AGroundCheckOfNoSizeIsRefusedWhenTheLevelLoads) {
    test::GameHarness h;
    EXPECT_FALSE(h.Load(1, test::GameFixtures() / "player" / "player_no_ground_check.tmj"));
    EXPECT_THAT(h.engine->lastLoadError(), ::testing::HasSubstr("groundRadius must be above 0"));
    EXPECT_THAT(h.engine->lastLoadError(), ::testing::HasSubstr("'Character'"));
}

// ---------------------------------------------------------------- character items

struct ItemCase {
    int item;
    // The value expected after loading, not an amount to add. A number equal to the level's own,
    // as in the speed of item 8, means that the item leaves it alone.
    float movementSpeed;
    float jumpForce;
};

// The values each item gives; 3 and 6.5 are the level's own.
const ItemCase kItems[] = {
    {1, 3.2f, 6.5f},    {2, 3.2f, 6.5f},    {3, 3.2f, 6.5f},  {4, 3.4f, 6.5f},  {5, 3.4f, 6.5f},
    {6, 3.4f, 6.5f},    {7, 3.4f, 6.5f},    {8, 3.0f, 6.7f},  {9, 3.0f, 6.9f},  {10, 3.0f, 6.7f},
    {11, 3.0f, 6.9f},   {12, 3.0f, 6.8f},   {13, 3.0f, 8.5f}, {14, 3.0f, 6.8f}, {15, 3.5f, 6.65f},
    {16, 3.15f, 6.65f}, {17, 3.05f, 6.55f}, {18, 3.1f, 6.6f}, {19, 3.1f, 6.6f}, {20, 3.05f, 6.55f},
    {21, 3.2f, 6.8f},
};

class EquippedItem : public PlayerWorld, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(EquippedItem, ChangesSpeedAndJumpAndShowsItsPartAndEffect) {
    const ItemCase& c = GetParam();
    h.store.SetInt(keys::EquipShop(c.item), 1);
    Load();
    EXPECT_EQ(player().movementSpeed, c.movementSpeed);
    EXPECT_EQ(player().jumpForce, c.jumpForce);
    EXPECT_TRUE(h.run.sparkle[c.item - 1]);
    for (int n = 1; n <= C::kItemCount; ++n) {
        const std::string number = std::to_string(n);
        EXPECT_EQ(h.Shown("Ability" + number), n == c.item) << n;
        EXPECT_EQ(Playing("Particle" + number), n == c.item) << n;
    }
    EXPECT_FALSE(h.Shown("Sprout"));
    EXPECT_TRUE(h.Shown("Aura"));
}

// The cases have no name field, so the test names are made from the item number.
INSTANTIATE_TEST_SUITE_P(AllItems, EquippedItem, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

using ItemRules = PlayerWorld;

// An equip key can be present without the item being worn: 2 and 0 both leave the level's own
// speed of 3 and jump of 6.5.
TEST_F(ItemRules, OnlyAnEquipKeyOfOneCounts) {
    h.store.SetInt(keys::EquipShop(4), 2);
    h.store.SetInt(keys::EquipShop(9), 0);
    Load();
    EXPECT_EQ(player().movementSpeed, 3.0f);
    EXPECT_EQ(player().jumpForce, 6.5f);
    EXPECT_TRUE(h.Shown("Sprout"));
    EXPECT_FALSE(h.Shown("Ability4"));
}

TEST_F(ItemRules, SeveralEquippedShowAllAndTheHighestNumberSetsTheValues) {
    h.store.SetInt(keys::EquipShop(13), 1);
    h.store.SetInt(keys::EquipShop(2), 1);
    Load();
    // Item 2 gives speed 3.2 and item 13 gives jump 8.5. Item 13 leaves the speed alone, so it
    // does not put 3.0 back over the 3.2: the highest number wins separately for each value.
    EXPECT_EQ(player().movementSpeed, 3.2f);
    EXPECT_EQ(player().jumpForce, 8.5f);
    EXPECT_TRUE(h.Shown("Ability2"));
    EXPECT_TRUE(h.Shown("Ability13"));
}

TEST_F(ItemRules, AFlagSetByTheShopStartsItsEffect) {
    h.run.sparkle[6] = true;  // class-wide, as the shop screen leaves it
    Load();
    EXPECT_TRUE(Playing("Particle7"));
    EXPECT_FALSE(h.Shown("Ability7"));
}

// ---------------------------------------------------------------- variant and butterfly

struct VariantCase {
    const char* name;
    std::vector<int> bearsEquipped;  // bear numbers whose equip key holds 1
    std::optional<int> characterType;
    const char* shown;
};

// The bear keys are looked at in the order 1, 2, 3, and only when none holds 1 does the type
// decide. Type 1 is the boy, and a missing or unknown type falls back to the girl.
const VariantCase kVariants[] = {
    {"NothingStored", {}, std::nullopt, "Girl"},
    {"Boy", {}, 1, "Boy"},
    {"Girl", {}, 2, "Girl"},
    {"OddCharacterType", {}, 9, "Girl"},
    {"Bear", {1}, 1, "Bear"},
    {"Koala", {2}, 1, "Koala"},
    {"Panda", {3}, 2, "Panda"},
    {"BearBeforeTheOthers", {3, 2, 1}, 1, "Bear"},
    {"KoalaBeforePanda", {3, 2}, 1, "Koala"},
};

class Variant : public PlayerWorld, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variant, ShowsExactlyOneLookAndAnimatesIt) {
    const VariantCase& c = GetParam();
    for (int bear : c.bearsEquipped) h.store.SetInt(keys::BearEquipShop(bear), 1);
    if (c.characterType) h.store.SetInt(keys::kCharacterType, *c.characterType);
    Load();
    // Each look is checked, so a second one left showing fails as well as a missing one.
    for (const char* look : {"Boy", "Girl", "Bear", "Koala", "Panda"}) {
        EXPECT_EQ(h.Shown(look), std::string(look) == c.shown) << look;
    }
    // Compares addresses: the animator in use must sit on the very object that is shown, or the
    // visible look would stand still.
    EXPECT_EQ(&player().ActiveAnimator()->object(), h.Find(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Rules, Variant, ::testing::ValuesIn(kVariants), test::CaseName{});

struct ButterflyCase {
    std::vector<int> equipped;
    bool red, blue, yellow;
};

// When two are equipped, the lower number is the one shown: 1 with 3 gives red, and 2 with 3 gives
// blue.
const ButterflyCase kButterflies[] = {
    {{}, false, false, false}, {{1}, true, false, false},    {{2}, false, true, false},
    {{3}, false, false, true}, {{1, 3}, true, false, false}, {{2, 3}, false, true, false},
};

class Butterfly : public PlayerWorld, public ::testing::WithParamInterface<ButterflyCase> {};

TEST_P(Butterfly, AtMostOneFollows) {
    const ButterflyCase& c = GetParam();
    for (int n : c.equipped) h.store.SetInt(keys::ButterflyEquipShop(n), 1);
    Load();
    EXPECT_EQ(h.Shown("RedButterfly"), c.red);
    EXPECT_EQ(h.Shown("BlueButterfly"), c.blue);
    EXPECT_EQ(h.Shown("YellowButterfly"), c.yellow);
}

INSTANTIATE_TEST_SUITE_P(Rules, Butterfly, ::testing::ValuesIn(kButterflies));

// ---------------------------------------------------------------- shared state and music

using SharedState = PlayerWorld;

TEST_F(SharedState, TakesTheBankedTotalsAndLevelAndClearsThisAttempt) {
    h.store.SetInt(keys::kTotalCoins, 40);
    h.store.SetInt(keys::kTotalDiamonds, 4);
    h.store.SetInt(keys::kTotalHearts, 2);
    h.store.SetInt(keys::kPlayerLevel, 6);
    h.run.gatheredCoins = h.run.gatheredDiamonds = h.run.gatheredHearts = 3;
    h.run.totalCoins = 99;
    Load(6);
    EXPECT_EQ(h.run.totalCoins, 40);
    EXPECT_EQ(h.run.totalDiamonds, 4);
    EXPECT_EQ(h.run.totalHearts, 2);
    EXPECT_EQ(h.run.level, 6);
    EXPECT_EQ(h.run.gatheredCoins + h.run.gatheredDiamonds + h.run.gatheredHearts, 0);
    EXPECT_TRUE(player().facingRight);
    EXPECT_FALSE(player().onLadder);
}

// Below 1 there is no level; above the highest one there is no scene to play it in.
class StoredLevel : public PlayerWorld, public ::testing::WithParamInterface<int> {};

TEST_P(StoredLevel, OutsideTheLevelsIsRefusedWithAWarning) {
    h.run.level = 4;
    h.store.SetInt(keys::kPlayerLevel, GetParam());
    Load(4);
    EXPECT_EQ(h.run.level, 4);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning,
                               "PlayerLevel holds " + std::to_string(GetParam())));
}

// Zero and the highest level plus one sit just outside the two ends of the range. The largest int
// also shows that a huge number is refused before anything is worked out from it.
INSTANTIATE_TEST_SUITE_P(Values, StoredLevel,
                         ::testing::Values(-3, 0, scenes::kHighestLevel + 1,
                                           std::numeric_limits<int>::max()));

TEST_F(SharedState, TheHighestLevelIsALevel) {
    h.store.SetInt(keys::kPlayerLevel, scenes::kHighestLevel);
    Load(scenes::kHighestLevel);
    EXPECT_EQ(h.run.level, scenes::kHighestLevel);
}

struct MusicCase {
    const char* name;
    std::optional<int> gameMusic;
    bool plays;
};

// Only the stored 2 switches the music off. A missing setting counts as on.
const MusicCase kMusic[] = {
    {"SettingMissing", std::nullopt, true}, {"On", 1, true}, {"Off", 2, false}};

class Music : public PlayerWorld, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(Music, StartsThreeSecondsAfterTheLevelWhenSwitchedOn) {
    if (GetParam().gameMusic) h.store.SetInt(keys::kGameMusic, *GetParam().gameMusic);
    Load();
    // The two waits stand on either side of three seconds, at 2.9 and about 3.1, so both an early
    // and a late start would fail.
    h.Seconds(2.9f);
    EXPECT_EQ(h.audio.PlayCount("GameMusic"), 0);
    h.Seconds(0.2f);
    EXPECT_EQ(h.audio.PlayCount("GameMusic"), GetParam().plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Setting, Music, ::testing::ValuesIn(kMusic), test::CaseName{});

}  // namespace
}  // namespace game
