// The settings screen: what each setting shows for a missing or stored value (writing
// nothing), and what each button stores, shows and saves.
#include <gtest/gtest.h>

#include <vector>

#include "game/state/Keys.hpp"
#include "tests/game/menus/MenuHarness.hpp"

namespace {

namespace keys = game::keys;
using Shown = std::vector<const char*>;

// The objects that show a setting's value, per setting.
const Shown kMusicFaces = {"MusicOnSelected", "MusicOffSelected"};
const Shown kSoundFaces = {"SoundOnSelected", "SoundOffSelected"};
const Shown kVibrationFaces = {"VibrationOnSelected", "VibrationOffSelected"};
// This setting has no separate faces: the objects that show the value are the same ones that the
// tap cases press.
const Shown kJoystickButtons = {"JoystickLeft", "JoystickRight"};
const Shown kJumpFaces = {"JumpLeftSelected", "JumpRightSelected", "JumpOffSelected"};

// One stored value and the objects that should then be visible. An empty `stored` means that the
// key is absent, which is a different case from a stored 0.
struct DisplayCase {
    const char* key;
    std::optional<int> stored;
    // This is a reference, so it must be bound to one of the constant lists above, which live as
    // long as the program. googletest keeps copies of the cases until the tests run, and a
    // temporary list would be gone by then.
    const Shown& objects;
    Shown expectedShown;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.key << "=" << (c.stored ? std::to_string(*c.stored) : "missing");
}

class SettingsDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(SettingsDisplayTest, ShowsTheStoredValueAndWritesNothing) {
    const DisplayCase& c = GetParam();
    test::MenuHarness h;
    // The value goes in before the screen opens, since this test is about what the screen shows on
    // opening, without any tap.
    if (c.stored) h.store.SetInt(c.key, *c.stored);
    // Saving here leaves the store with no pending changes, so any found at the end must come from
    // the screen itself.
    EXPECT_TRUE(h.store.Save());
    ASSERT_TRUE(h.Open(game::scenes::kSettings));
    // The whole group is checked, not just the expected object, so a face that stays visible
    // beside the right one is caught as well.
    for (const char* object : c.objects) {
        // The `string_view` makes `std::find` compare the text. With plain `const char*` values it
        // would compare addresses, and equal names from different literals might not match.
        const bool expected = std::find(c.expectedShown.begin(), c.expectedShown.end(),
                                        std::string_view(object)) != c.expectedShown.end();
        EXPECT_EQ(h.Shown(object), expected) << object;
    }
    // A missing key must stay missing: showing a default, such as music on, does not write that
    // default into the store.
    EXPECT_EQ(h.store.Entries().size(), c.stored ? 1u : 0u);
    EXPECT_FALSE(h.store.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDisplayTest,
    testing::Values(
        DisplayCase{keys::kGameMusic, std::nullopt, kMusicFaces, {"MusicOnSelected"}},
        DisplayCase{keys::kGameMusic, 1, kMusicFaces, {"MusicOnSelected"}},
        DisplayCase{keys::kGameMusic, 2, kMusicFaces, {"MusicOffSelected"}},
        DisplayCase{keys::kGameSound, std::nullopt, kSoundFaces, {"SoundOnSelected"}},
        DisplayCase{keys::kGameSound, 2, kSoundFaces, {"SoundOffSelected"}},
        DisplayCase{keys::kGameSound, 0, kSoundFaces, {"SoundOffSelected"}},
        DisplayCase{keys::kVibration, std::nullopt, kVibrationFaces, {"VibrationOnSelected"}},
        DisplayCase{keys::kVibration, 2, kVibrationFaces, {"VibrationOffSelected"}},
        DisplayCase{keys::kVibration, 7, kVibrationFaces, {"VibrationOffSelected"}},
        DisplayCase{keys::kJoystickType, std::nullopt, kJoystickButtons, {"JoystickLeft"}},
        DisplayCase{keys::kJoystickType, 2, kJoystickButtons, {"JoystickRight"}},
        DisplayCase{keys::kJoystickType, 9, kJoystickButtons, {"JoystickRight"}},
        DisplayCase{keys::kJumpType, std::nullopt, kJumpFaces, {"JumpRightSelected"}},
        DisplayCase{keys::kJumpType, 1, kJumpFaces, {"JumpLeftSelected"}},
        DisplayCase{keys::kJumpType, 0, kJumpFaces, {"JumpOffSelected"}},
        // A value the game never writes leaves the objects as the scene set them.
        DisplayCase{keys::kJumpType, 5, kJumpFaces, {"JumpRightSelected"}}));

// One tap and its result: `stored` is the number expected under `key` afterwards, and `shown` is
// the one object of the group that may then be visible.
struct TapCase {
    const char* button;
    std::optional<int> before;  // the key's value when the screen opens
    const char* key;
    int stored;
    const Shown& objects;
    const char* shown;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.button;
}

class SettingsTapTest : public testing::TestWithParam<TapCase> {};

// A tap on the choice already in force counts like any other: `MusicOn` with 1 stored still
// clicks, leaves 1 in the store and keeps its face.
TEST_P(SettingsTapTest, StoresShowsAndSaves) {
    const TapCase& c = GetParam();
    test::MenuHarness h;
    // Unlike in the display test, nothing is saved after this, so the later check for unsaved
    // changes rests on the save that the tap makes.
    if (c.before) h.store.SetInt(c.key, *c.before);
    ASSERT_TRUE(h.Open(game::scenes::kSettings));
    h.Tap(c.button);
    EXPECT_EQ(h.Clicks(), 1);
    // The key's presence is checked apart from its value, so that the 0 of `JumpOff` counts as
    // really written and not as a fallback for a missing key.
    EXPECT_TRUE(h.store.HasKey(c.key));
    EXPECT_EQ(h.store.GetInt(c.key), c.stored);
    EXPECT_FALSE(h.store.HasUnsavedChanges()) << "the tap saves";
    for (const char* object : c.objects) {
        // Comparing through `string_view` matches the names by text. Exactly one object of the
        // group may show, so the face of the old value has to disappear in the same frame.
        EXPECT_EQ(h.Shown(object), std::string_view(object) == c.shown) << object;
    }
    EXPECT_EQ(h.sceneNumber(), game::scenes::kSettings);
}

// The joystick's buttons each show one side and move the joystick to the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTapTest,
    testing::Values(
        TapCase{"MusicOff", std::nullopt, keys::kGameMusic, 2, kMusicFaces, "MusicOffSelected"},
        TapCase{"MusicOn", 2, keys::kGameMusic, 1, kMusicFaces, "MusicOnSelected"},
        TapCase{"MusicOn", 1, keys::kGameMusic, 1, kMusicFaces, "MusicOnSelected"},
        TapCase{"SoundOff", std::nullopt, keys::kGameSound, 2, kSoundFaces, "SoundOffSelected"},
        TapCase{"SoundOn", 2, keys::kGameSound, 1, kSoundFaces, "SoundOnSelected"},
        TapCase{"VibrationOff", std::nullopt, keys::kVibration, 2, kVibrationFaces,
                "VibrationOffSelected"},
        TapCase{"VibrationOn", 2, keys::kVibration, 1, kVibrationFaces, "VibrationOnSelected"},
        TapCase{"JoystickLeft", std::nullopt, keys::kJoystickType, 2, kJoystickButtons,
                "JoystickRight"},
        TapCase{"JoystickRight", 2, keys::kJoystickType, 1, kJoystickButtons, "JoystickLeft"},
        TapCase{"JumpLeft", std::nullopt, keys::kJumpType, 1, kJumpFaces, "JumpLeftSelected"},
        TapCase{"JumpRight", 0, keys::kJumpType, 2, kJumpFaces, "JumpRightSelected"},
        TapCase{"JumpOff", 1, keys::kJumpType, 0, kJumpFaces, "JumpOffSelected"}));

}  // namespace
