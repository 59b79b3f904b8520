// Level 1 played headless: a stomp on an enemy, a heart lost on the spikes and a final death
// in the pit each ask the device for one short buzz while the vibration switch is on (or
// was never touched), and none while it is off (or holds a value the game never writes,
// which the settings screen shows as off).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "game/state/Keys.hpp"
#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace game {
namespace {

using test::ScenarioGame;

constexpr double kLimit = 30.0;

bool PlayerAlive(ScenarioGame& game) {
    return game.Find("Character") != nullptr;
}

// Each plays level 1 up to the moment of its event; false when the moment never came.
struct Event {
    const char* name;
    bool (*reach)(ScenarioGame& game);
};

const Event kEvents[] = {
    {"Stomp",
     [](ScenarioGame& game) {
         game.Script(test::Level1Route());
         return game.RunUntil([&game] { return game.audio().PlayCount("DeathSound") == 1; },
                              kLimit) &&
                PlayerAlive(game);
     }},
    {"HeartLost",
     [](ScenarioGame& game) {
         // The heart picked up after the checkpoint, then spent on the spikes.
         game.Script(test::Level1RouteBefore(15.0));
         return game.RunUntil([&game] { return game.run().gatheredHearts == 1; }, kLimit) &&
                game.RunUntil([&game] { return game.run().gatheredHearts == 0; }, kLimit) &&
                PlayerAlive(game);
     }},
    {"FinalDeath",
     [](ScenarioGame& game) {
         game.Script(test::Level1RouteBefore(10.0));
         return game.RunUntil([&game] { return !PlayerAlive(game); }, kLimit);
     }},
};

struct Switch {
    const char* name;
    std::optional<int> stored;  // none: never set
    int buzzes;
};

const Switch kSwitches[] = {
    {"NeverSet", std::nullopt, 1},
    {"On", 1, 1},
    {"Off", 2, 0},
    {"OddValueShownAsOff", 7, 0},
};

class Vibration : public ::testing::TestWithParam<std::tuple<Event, Switch>> {};

TEST_P(Vibration, EachJoltAsksForOneBuzzWhileSwitchedOn) {
    const auto& [event, setting] = GetParam();
    ScenarioGame game;
    game.store().SetInt(keys::kTotalHearts, 0);
    if (setting.stored) game.store().SetInt(keys::kVibration, *setting.stored);
    game.Start(1);
    ASSERT_TRUE(event.reach(game)) << "level 1 never came to the " << event.name;
    EXPECT_EQ(game.headless().platform().buzzes, setting.buzzes);
    // Nothing else on the way buzzed: the level goes on quietly for a moment.
    game.Seconds(0.5);
    EXPECT_EQ(game.headless().platform().buzzes, setting.buzzes);
}

INSTANTIATE_TEST_SUITE_P(Jolts, Vibration,
                         ::testing::Combine(::testing::ValuesIn(kEvents),
                                            ::testing::ValuesIn(kSwitches)),
                         [](const ::testing::TestParamInfo<std::tuple<Event, Switch>>& info) {
                             return std::string(std::get<0>(info.param).name) + "Vibration" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace game
