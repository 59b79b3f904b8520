// The first-run choice (store, save, close, first level) and the main menu's character
// selector (show the current character, a tap switches and saves).
#include <gtest/gtest.h>

#include "game/player/CharacterController.hpp"
#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"

namespace {

namespace keys = game::keys;
namespace scenes = game::scenes;

TEST(FirstCharacter, StoresAndSavesBeforeTheWaitThenStartsLevelOne) {
    const std::pair<const char*, int> choices[] = {{"BoyButton", 1}, {"GirlButton", 2}};
    for (const auto& [button, characterType] : choices) {
        test::MenuHarness h;
        h.run.level = 6;  // reached through the play button, no character
        ASSERT_TRUE(h.Open(scenes::kCharacterChoice));
        h.Tap(button);
        EXPECT_EQ(h.store.GetInt(keys::kCharacterType), characterType) << button;
        EXPECT_FALSE(h.store.HasUnsavedChanges());
        EXPECT_TRUE(h.Closing());
        h.Seconds(0.95f);
        EXPECT_EQ(h.sceneNumber(), scenes::kCharacterChoice);
        h.Frames(4);
        EXPECT_EQ(h.sceneNumber(), scenes::LevelScene(1)) << "always the first level";
    }
}

TEST(FirstCharacter, TwoTapsWithinASecondKeepTheLaterChoiceAndLoadOnce) {
    test::MenuHarness h;
    ASSERT_TRUE(h.Open(scenes::kCharacterChoice));
    h.Tap("BoyButton");
    h.Seconds(0.5f);
    h.Tap("GirlButton");
    EXPECT_EQ(h.store.GetInt(keys::kCharacterType), 2);
    EXPECT_EQ(h.Clicks(), 2);
    // This is 1.05 s after the first tap but 0.55 s after the second, so the level must have come
    // from the first tap's wait.
    h.Seconds(0.55f);
    ASSERT_EQ(h.sceneNumber(), scenes::LevelScene(1)) << "one second after the first tap";
    // The scene number would stay the same if the level were loaded twice, so the scene's address
    // is compared, after the second tap's own wait would have ended.
    const engine::Scene* level = &h.scene();
    h.Seconds(1.0f);
    EXPECT_EQ(&h.scene(), level) << "the second sequence ended with its screen";
}

// A stored character, or none, and the button that must then be visible. With 1 stored the boy is
// current and "GirlButton" shows.
struct SelectorCase {
    std::optional<int> stored;
    const char* shown;  // the portrait on show is named after the other character's handler
};

TEST(CharacterSelector, ShowsTheCurrentCharacter) {
    const SelectorCase cases[] = {
        {std::nullopt, "GirlButton"}, {1, "GirlButton"}, {2, "BoyButton"}, {7, "BoyButton"}};
    for (const SelectorCase& c : cases) {
        test::MenuHarness h;
        if (c.stored) h.store.SetInt(keys::kCharacterType, *c.stored);
        ASSERT_TRUE(h.Open(scenes::kMainMenu));
        EXPECT_TRUE(h.Shown(c.shown)) << (c.stored ? *c.stored : 0);
        // Opening the menu must not write a default: a missing key has to stay missing, even
        // though a character is shown for it.
        EXPECT_EQ(h.store.HasKey(keys::kCharacterType), c.stored.has_value());
    }
}

TEST(CharacterSelector, ATapSwitchesStoresAndSavesWithoutLeaving) {
    test::MenuHarness h;
    ASSERT_TRUE(h.Open(scenes::kMainMenu));
    // With nothing stored the boy is current, so "GirlButton" is the one that can be tapped.
    h.Tap("GirlButton");
    EXPECT_EQ(h.store.GetInt(keys::kCharacterType), 2);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
    EXPECT_TRUE(h.Shown("BoyButton"));
    EXPECT_FALSE(h.Shown("GirlButton"));
    h.Tap("BoyButton");
    EXPECT_EQ(h.store.GetInt(keys::kCharacterType), 1);
    EXPECT_TRUE(h.Shown("GirlButton"));
    EXPECT_EQ(h.Clicks(), 2);
    EXPECT_FALSE(h.Closing());
    // Longer than the one second that leaving a screen takes, so a scene change started by either
    // tap would have happened by now.
    h.Seconds(1.5f);
    EXPECT_EQ(h.sceneNumber(), scenes::kMainMenu);
}

}  // namespace
