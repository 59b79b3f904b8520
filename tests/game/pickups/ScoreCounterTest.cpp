#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using C = RunState;

struct CounterCase {
    const char* counter;
    int RunState::*value;
    // A list, because one number can stand in several places: the level appears in three texts,
    // which must all agree.
    std::vector<const char*> texts;
};

const CounterCase kCounters[] = {
    {"Coins", &C::totalCoins, {"CoinsText"}},
    {"Diamonds", &C::totalDiamonds, {"DiamondsText"}},
    {"Hearts", &C::totalHearts, {"HeartsText"}},
    {"Level", &C::level, {"Level1", "Level2", "Level3"}},
};

void PrintTo(const CounterCase& c, std::ostream* out) {
    *out << c.counter;
}

struct ShownCase {
    int value;
    const char* shown;
};

// The values cover a sign, a number long enough to tempt a thousands separator, and the lowest
// `int`, whose positive counterpart does not fit in an `int`, so a conversion that first negates
// the number would overflow.
const ShownCase kShown[] = {
    {0, "0"}, {7, "7"}, {-3, "-3"}, {1234567, "1234567"}, {INT_MIN, "-2147483648"},
};

class ScoreCounterTest : public ::testing::TestWithParam<CounterCase> {
  protected:
    // Loading happens here and not in a constructor so that `ASSERT` can be used: a fatal failure
    // in `SetUp` makes googletest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(harness.Load(1, test::GameFixtures() / "pickups" / "pickups.tmj"))
            << harness.engine->lastLoadError();
    }
    std::string Shown(const char* text) {
        return harness.ComponentOf<engine::UiText>(text)->text();
    }
    test::GameHarness harness;
};

TEST_P(ScoreCounterTest, ShowsTheNumberInDecimalOnEveryText) {
    const CounterCase& counter = GetParam();
    for (const ShownCase& c : kShown) {
        harness.run.*counter.value = c.value;
        harness.Frames(1);
        for (const char* text : counter.texts) EXPECT_EQ(Shown(text), c.shown) << text;
    }
}

TEST_P(ScoreCounterTest, FollowsChangesMadeElsewhereAtOnce) {
    // A final death's deduction or a respawn changes the numbers behind the counters' backs.
    const CounterCase& counter = GetParam();
    harness.run.*counter.value = 12;
    harness.Frames(1);
    harness.run.*counter.value -= 5;
    harness.Frames(1);
    for (const char* text : counter.texts) EXPECT_EQ(Shown(text), "7") << text;
}

TEST_P(ScoreCounterTest, ShowsOnlyItsOwnNumber) {
    const CounterCase& counter = GetParam();
    for (const CounterCase& other : kCounters) harness.run.*other.value = 1;
    harness.run.*counter.value = 42;
    harness.Frames(1);
    for (const CounterCase& other : kCounters) {
        const char* expected = other.value == counter.value ? "42" : "1";
        for (const char* text : other.texts) EXPECT_EQ(Shown(text), expected) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, ScoreCounterTest, ::testing::ValuesIn(kCounters),
                         test::CaseName<&CounterCase::counter>{});

}  // namespace
}  // namespace game
