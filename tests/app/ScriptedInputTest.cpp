// Scripted input for headless runs: timed stick, jump and tap lines, applied once each in
// time order; a bad line is refused with its file and line number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptedInput.hpp"
#include "engine/input/Input.hpp"

namespace {

using app::ScriptedInput;
using ::testing::ElementsAre;

// The parser's tolerances are packed in here: a comment, a blank line, a CRLF ending and stray
// spaces around a line. The last line is out of time order on purpose, so file order and time
// order differ.
constexpr const char* kScript =
    "# a little run\n"
    "0 axis 1 0\n"
    "\n"
    "0.5 jump\r\n"
    "1.25 tap PlayButton\n"
    "   2 axis -0.5 0.25   \n"
    "0.25 jump\n";

TEST(ScriptedInput, ReadsEveryKindOfLineInTimeOrder) {
    std::string error;
    const ScriptedInput script = ScriptedInput::Parse(kScript, "run.txt", error);
    ASSERT_EQ(error, "");
    std::vector<std::string> read;
    for (const auto& action : script.actions()) {
        // std::to_string prints six decimals, so four characters of "0.250000" leave "0.25".
        read.push_back(std::to_string(action.line) + " " +
                       std::to_string(action.time).substr(0, 4));
    }
    EXPECT_THAT(read, ElementsAre("2 0.00", "7 0.25", "4 0.50", "5 1.25", "6 2.00"));
    EXPECT_EQ(script.actions()[3].name, "PlayButton");
    EXPECT_EQ(script.actions()[4].axes, (engine::Vec2{-0.5f, 0.25f}));
}

TEST(ScriptedInput, HandsEachActionToTheInputOnceWhenItsTimeComes) {
    std::string error;
    ScriptedInput script = ScriptedInput::Parse(kScript, "run.txt", error);
    engine::Input input;
    // Both the axis line at 0 and the jump at 0.25 are due by 0.4; the jump at 0.5 is not.
    script.Apply(0.4, input);
    EXPECT_EQ(input.ControllerAxes(), (engine::Vec2{1, 0}));
    EXPECT_TRUE(input.TakeJumpPress());
    EXPECT_FALSE(input.TakeJumpPress());
    EXPECT_TRUE(input.TakeTaps().empty());
    // An action is due at exactly its own time, not only after it.
    script.Apply(0.5, input);
    EXPECT_TRUE(input.TakeJumpPress());
    // One late call catches up on the tap at 1.25 and the axis at 2. The taps are read only after
    // the second call, so a tap handed over twice would show up twice.
    script.Apply(3.0, input);
    script.Apply(4.0, input);
    EXPECT_THAT(input.TakeTaps(), ElementsAre("PlayButton"));
    EXPECT_EQ(input.ControllerAxes(), (engine::Vec2{-0.5f, 0.25f}));
    EXPECT_TRUE(script.Finished());
}

TEST(ScriptedInput, AnEmptyScriptIsFinishedAtOnce) {
    std::string error;
    const ScriptedInput script = ScriptedInput::Parse("# nothing\n\n", "empty.txt", error);
    EXPECT_EQ(error, "");
    // No Apply is needed first, and the empty error tells an empty script from a refused one.
    EXPECT_TRUE(script.Finished());
}

struct BadLine {
    // The text after the "file:line: " prefix, which the test adds itself.
    const char* line;
    const char* problem;
};

class ScriptedInputLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptedInputLine, IsRefusedWithFileAndLine) {
    std::string error;
    const std::string text = std::string("0 jump\n# then\n") + GetParam().line + "\n2 jump\n";
    const ScriptedInput script = ScriptedInput::Parse(text, "moves.txt", error);
    EXPECT_EQ(error, std::string("moves.txt:3: ") + GetParam().problem);
    EXPECT_TRUE(script.actions().empty());
}

// The times include "nan" and "0x10", which strtod would accept as numbers. Unprintable bytes must
// come back as visible \x escapes.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptedInputLine,
    ::testing::Values(
        BadLine{"soon jump", "a line starts with its time in seconds (0 or more), got 'soon'"},
        BadLine{"-1 jump", "a line starts with its time in seconds (0 or more), got '-1'"},
        BadLine{"nan jump", "a line starts with its time in seconds (0 or more), got 'nan'"},
        BadLine{"0x10 jump", "a line starts with its time in seconds (0 or more), got '0x10'"},
        BadLine{"1.5s jump", "a line starts with its time in seconds (0 or more), got '1.5s'"},
        BadLine{"1 axis 0.5x 0", "axis takes two numbers from -1 to 1"},
        BadLine{"1 axis inf 0", "axis takes two numbers from -1 to 1"},
        BadLine{"1 \x01\xFF", "unknown command '\\x01\\xFF' (axis, jump or tap)"},
        BadLine{"1.5", "a time needs a command (axis, jump or tap)"},
        BadLine{"1 dance", "unknown command 'dance' (axis, jump or tap)"},
        BadLine{"1 axis 2 0", "axis takes two numbers from -1 to 1"},
        BadLine{"1 axis 0 -1.5", "axis takes two numbers from -1 to 1"},
        BadLine{"1 axis 0.5", "axis takes two numbers from -1 to 1"},
        BadLine{"1 axis left right", "axis takes two numbers from -1 to 1"},
        BadLine{"1 tap", "tap takes a button's object name (at most 200 characters)"},
        BadLine{"1 jump now", "unexpected 'now' at the end of the line"},
        BadLine{"1 tap Play Button", "unexpected 'Button' at the end of the line"}));

// A huge word is quoted cut short, and a huge name is refused: either would otherwise be
// echoed whole into one message.
TEST(ScriptedInput, HugeWordsAreQuotedShortAndHugeNamesRefused) {
    std::string error;
    ScriptedInput::Parse("1 " + std::string(1000000, 'x') + "\n", "big.txt", error);
    EXPECT_EQ(error,
              "big.txt:1: unknown command '" + std::string(40, 'x') + "...' (axis, jump or tap)");
    // One character over the limit of 200.
    ScriptedInput::Parse("1 tap " + std::string(201, 'B') + "\n", "big.txt", error);
    EXPECT_EQ(error, "big.txt:1: tap takes a button's object name (at most 200 characters)");
}

TEST(Input, StickSourcesAddUpAndAreClamped) {
    engine::Input input;
    input.SetKeyAxes({1, 0});
    input.SetPadAxes({0.5f, -0.25f});
    EXPECT_EQ(input.ControllerAxes(), (engine::Vec2{1, -0.25f}));
    // The sum is clamped, not the script's own value: x is 1 + 0.5 - 3 = -1.5, held at -1.
    // Clamping -3 to -1 beforehand would give 0.5.
    input.SetScriptAxes({-3, -1});
    EXPECT_EQ(input.ControllerAxes(), (engine::Vec2{-1, -1}));
}

}  // namespace
