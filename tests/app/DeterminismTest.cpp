// The same scene with the same scripted input gives the same run, to the last bit.
#include <gtest/gtest.h>

#include "app/ScriptedInput.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

constexpr const char* kScript =
    "0 axis 1 0\n"
    "0.4 jump\n"
    "0.9 axis -1 0\n"
    "1.2 tap JumpButton\n"
    "1.5 tap PingButton\n"
    "1.8 axis 0 0\n";

struct Snapshot {
    std::vector<engine::Vec3> positions;
    std::vector<std::string> journal;
};

Snapshot RunScript(int frames) {
    test::EngineHarness h;
    EXPECT_TRUE(h.Load(test::kWorld));
    std::string error;
    app::ScriptedInput script = app::ScriptedInput::Parse(kScript, "run.txt", error);
    EXPECT_EQ(error, "");
    double time = 0.0;
    for (int i = 0; i < frames; ++i) {
        script.Apply(time, h.input);
        h.Frames(1);
        time += 1.0 / 60.0;
    }
    Snapshot snapshot;
    for (const auto& object : h.scene().objects()) snapshot.positions.push_back(object->position());
    snapshot.journal = h.journal;
    return snapshot;
}

TEST(Determinism, TheSameInputGivesTheSamePositions) {
    const Snapshot first = RunScript(150);
    const Snapshot second = RunScript(150);
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.journal, second.journal);
    // The run did something: the ball went right, jumped, came back and was pinged.
    EXPECT_GE(std::count(first.journal.begin(), first.journal.end(), "ball: jump"), 2);
    EXPECT_EQ(std::count(first.journal.begin(), first.journal.end(), "ball: ping"), 1);
    EXPECT_NE(first.positions, RunScript(0).positions);
}

}  // namespace
