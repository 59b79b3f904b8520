// The desktop build's command line: every option, and a one-line error for each bad one,
// also from the real program with exit status 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/CommandLine.hpp"
#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using app::Options;
using app::ParseCommandLine;
using test::ProgramRun;
using test::RunGame;
using ::testing::HasSubstr;

// Puts a program name in front, as main's argv has one, so the cases list just the options. The
// vector is a copy, which leaves the test parameters unchanged.
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "leapling");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, NoOptionsGiveTheDefaults) {
    const app::ParseResult parsed = Parse({});
    // An assertion rather than an expectation: after a refusal the options below would tell
    // nothing useful.
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.scene, 0);
    // One check covers six options, so a failure says that some option was set but not which.
    EXPECT_FALSE(o.storeDir || o.frames || o.seconds || o.inputFile || o.screenshotFile ||
                 o.assetDir);
    EXPECT_FALSE(o.dumpState || o.help);
    // Allows for a last-digit rounding difference, which plain equality would not.
    EXPECT_DOUBLE_EQ(o.frameLength, 1.0 / 60.0);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.ads, app::AdFill::Fill);
}

// One accepted command line and a predicate on the result, so that each row can look at whichever
// fields it concerns. The arguments must not be empty, because the failure message reads the first
// one.
struct GoodCase {
    std::vector<const char*> args;
    std::function<bool(const Options&)> holds;
};

class GoodOption : public ::testing::TestWithParam<GoodCase> {};

// Checks the error first, so an option that is wrongly refused shows the parser's own message
// instead of a bare failed predicate.
TEST_P(GoodOption, IsTaken) {
    const app::ParseResult parsed = Parse(GetParam().args);
    ASSERT_EQ(parsed.error, "");
    // Names just the first argument; the rows that begin with --headless have to be told apart by
    // their index in the test name.
    EXPECT_TRUE(GetParam().holds(parsed.options)) << GetParam().args[0];
}

INSTANTIATE_TEST_SUITE_P(
    Options, GoodOption,
    ::testing::Values(
        GoodCase{{"--headless"}, [](const Options& o) { return o.headless; }},
        GoodCase{{"--dump-state"}, [](const Options& o) { return o.dumpState; }},
        GoodCase{{"--help"}, [](const Options& o) { return o.help; }},
        GoodCase{{"-h"}, [](const Options& o) { return o.help; }},
        GoodCase{{"--scene", "16"}, [](const Options& o) { return o.scene == 16; }},
        GoodCase{{"--store", "/tmp/saves"},
                 [](const Options& o) { return o.storeDir == "/tmp/saves"; }},
        GoodCase{{"--frames", "120"}, [](const Options& o) { return o.frames == 120; }},
        GoodCase{{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        GoodCase{{"--seconds", "2.5"}, [](const Options& o) { return o.seconds == 2.5; }},
        GoodCase{{"--input", "moves.txt"},
                 [](const Options& o) { return o.inputFile == "moves.txt"; }},
        GoodCase{{"--screenshot", "out.png"},
                 [](const Options& o) { return o.screenshotFile == "out.png"; }},
        GoodCase{{"--frame-length", "0.02"},
                 [](const Options& o) { return o.frameLength == 0.02; }},
        GoodCase{{"--size", "2340x1080"},
                 [](const Options& o) { return o.width == 2340 && o.height == 1080; }},
        GoodCase{{"--ads", "none"}, [](const Options& o) { return o.ads == app::AdFill::None; }},
        GoodCase{{"--services", "http://127.0.0.1:8790"},
                 [](const Options& o) { return o.servicesUrl == "http://127.0.0.1:8790"; }},
        GoodCase{{"--ads", "fill"}, [](const Options& o) { return o.ads == app::AdFill::Fill; }},
        GoodCase{{"--ads", "delay=2.5"},
                 [](const Options& o) {
                     return o.ads == app::AdFill::Delay && o.adDelaySeconds == 2.5;
                 }},
        GoodCase{{"--assets", "/srv/assets"},
                 [](const Options& o) { return o.assetDir == "/srv/assets"; }},
        GoodCase{{"--write-tiled-project", "leapling.tiled-project"},
                 [](const Options& o) { return o.tiledProjectFile == "leapling.tiled-project"; }},
        // 2026-03-01 is day 739675 counted from 0001-01-01.
        GoodCase{{"--headless", "--clock", "2026-03-01T10:30:05"},
                 [](const Options& o) {
                     return o.clockTicks ==
                            (739675LL * 86400 + 10 * 3600 + 30 * 60 + 5) * 10'000'000;
                 }},
        GoodCase{{"--headless", "--clock", "0001-01-01T00:00:00"},
                 [](const Options& o) { return o.clockTicks == 0; }},
        GoodCase{{"--headless", "--scene", "2", "--seconds", "3", "--dump-state"},
                 [](const Options& o) {
                     return o.headless && o.scene == 2 && o.seconds == 3 && o.dumpState;
                 }}));

// A refused command line with the complete message expected for it, not just a part.
struct BadCase {
    std::vector<const char*> args;
    const char* error;
};

class BadOption : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOption, IsRefusedWithOneLineSayingWhy) {
    const app::ParseResult parsed = Parse(GetParam().args);
    // Compares the whole text, so rewording a message in the parser means changing its rows here.
    // The options are not looked at after an error.
    EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadOption,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus' (see --help)"},
        BadCase{{"level1"}, "unknown option 'level1' (see --help)"},
        BadCase{{"--scene"}, "--scene needs a value"},
        BadCase{{"--scene", "-1"}, "--scene needs a scene number (0 or more), got '-1'"},
        BadCase{{"--scene", "two"}, "--scene needs a scene number (0 or more), got 'two'"},
        BadCase{{"--scene", "3.5"}, "--scene needs a scene number (0 or more), got '3.5'"},
        BadCase{{"--store", ""}, "--store needs a folder, got ''"},
        BadCase{{"--frames", "-5"}, "--frames needs a frame count (0 or more), got '-5'"},
        BadCase{{"--frames", "1e3"}, "--frames needs a frame count (0 or more), got '1e3'"},
        BadCase{{"--seconds", "soon"}, "--seconds needs a number of seconds, got 'soon'"},
        BadCase{{"--seconds", "-1"}, "--seconds needs a number of seconds, got '-1'"},
        BadCase{{"--seconds", "inf"}, "--seconds needs a number of seconds, got 'inf'"},
        BadCase{{"--seconds", "nan"}, "--seconds needs a number of seconds, got 'nan'"},
        BadCase{{"--input", ""}, "--input needs a file, got ''"},
        BadCase{{"--screenshot"}, "--screenshot needs a value"},
        BadCase{{"--frame-length", "0"},
                "--frame-length needs a frame length in seconds (from 0.001 to 1), got '0'"},
        BadCase{{"--frame-length", "2"},
                "--frame-length needs a frame length in seconds (from 0.001 to 1), got '2'"},
        BadCase{{"--frame-length", "1e-300"},
                "--frame-length needs a frame length in seconds (from 0.001 to 1), got '1e-300'"},
        BadCase{{"--frame-length", "nan"},
                "--frame-length needs a frame length in seconds (from 0.001 to 1), got 'nan'"},
        BadCase{{"--size", "1280"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '1280'"},
        BadCase{{"--size", "1280x"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '1280x'"},
        BadCase{{"--size", "10x10"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '10x10'"},
        BadCase{{"--size", "359x720"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '359x720'"},
        BadCase{{"--size", "9000x720"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '9000x720'"},
        BadCase{{"--size", "1280X720"},
                "--size needs WIDTHxHEIGHT, each from 360 to 8192, e.g. 1280x720, got '1280X720'"},
        BadCase{{"--ads", "sometimes"}, "--ads needs fill, none or delay=SECONDS, got 'sometimes'"},
        BadCase{{"--ads", "delay=-1"}, "--ads needs fill, none or delay=SECONDS, got 'delay=-1'"},
        BadCase{{"--assets", ""}, "--assets needs a folder, got ''"},
        BadCase{{"--services", "127.0.0.1:8790"},
                "--services needs a server address, e.g. http://127.0.0.1:8790, got "
                "'127.0.0.1:8790'"},
        BadCase{{"--services", "file:///etc/passwd"},
                "--services needs a server address, e.g. http://127.0.0.1:8790, got "
                "'file:///etc/passwd'"},
        BadCase{{"--services", "http://host/v1/players"},
                "--services needs a server address, e.g. http://127.0.0.1:8790, got "
                "'http://host/v1/players'"},
        BadCase{{"--headless", "--clock", "2026-02-30T10:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '2026-02-30T10:00:00'"},
        BadCase{{"--headless", "--clock", "2026-03-01 10:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '2026-03-01 10:00:00'"},
        BadCase{{"--headless", "--clock", "2026-03-01T24:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '2026-03-01T24:00:00'"},
        BadCase{{"--headless", "--clock", "0000-12-31T10:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '0000-12-31T10:00:00'"},
        BadCase{{"--headless", "--clock", "2026-3-01T10:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '2026-3-01T10:00:00'"},
        BadCase{{"--headless", "--clock", "+026-03-01T10:00:00"},
                "--clock needs a local time YYYY-MM-DDTHH:MM:SS, got '+026-03-01T10:00:00'"},
        BadCase{{"--clock", "2026-03-01T10:00:00"},
                "--clock needs --headless (a window runs on the machine's clock)"},
        BadCase{{"--frames", "10", "--seconds", "2"}, "--frames and --seconds cannot be combined"},
        BadCase{{"--seconds", "2", "--headless", "--frames", "10"},
                "--frames and --seconds cannot be combined"}));

// The names are listed by hand, so a new option is checked once it is added here. The search is
// for plain substrings and says nothing about the descriptions.
TEST(CommandLine, TheUsageTextListsEveryOption) {
    const std::string usage = app::UsageText();
    for (const char* option :
         {"--headless", "--scene", "--store", "--frames", "--seconds", "--frame-length", "--input",
          "--screenshot", "--size", "--dump-state", "--ads", "--assets", "--clock",
          "--write-tiled-project", "--help"}) {
        EXPECT_THAT(usage, HasSubstr(option));
    }
}

// Runs the real program, to show that a parser error reaches the user and sets the exit status.
TEST(CommandLineProgram, ABadOptionIsOneLineOnStderrAndStatusTwo) {
    const ProgramRun run = RunGame("--headless --frames 10 --seconds 2");
    // The program adds its name and a line end to the parser's message, which the table above
    // expects without them.
    EXPECT_EQ(run.output, "leapling: --frames and --seconds cannot be combined\n");
    EXPECT_EQ(run.status, 2);
    // A value that cannot be parsed must give the same status as two options that clash.
    EXPECT_EQ(RunGame("--size huge").status, 2);
}

// These values are well formed, so the parser accepts them; the failure comes when the program
// looks for the file or folder.
TEST(CommandLineProgram, AMissingFileIsOneLineAndStatusTwo) {
    ProgramRun run = RunGame("--headless --input /nonexistent/moves.txt");
    EXPECT_EQ(run.output,
              "leapling: cannot read the input file /nonexistent/moves.txt: no such file or no "
              "permission to read it\n");
    EXPECT_EQ(run.status, 2);
    test::TempFolder folder;
    // A folder exists but cannot be a script, so it gets a message of its own. The single quotes
    // keep the path one argument and, as the expected text shows, do not become part of it.
    run = RunGame("--headless --input '" + folder.path().string() + "'");
    EXPECT_EQ(run.output, "leapling: cannot read the input file " + folder.path().string() +
                              ": it is not a regular file\n");
    EXPECT_EQ(run.status, 2);
    run = RunGame("--headless --assets /nonexistent/assets");
    EXPECT_EQ(run.output, "leapling: no assets folder at /nonexistent/assets\n");
    EXPECT_EQ(run.status, 2);
    // Looking up such a name fails with a different system error from a missing folder, yet the
    // program must give the same one-line answer.
    const std::string tooLong = "/" + std::string(300, 'a');  // longer than a name may be
    run = RunGame("--headless --assets " + tooLong);
    EXPECT_EQ(run.output, "leapling: no assets folder at " + tooLong + "\n");
    EXPECT_EQ(run.status, 2);
}

// A script is read after the options have been accepted, so its errors carry the file and line
// instead of an option's name.
TEST(CommandLineProgram, ABadInputScriptNamesItsFileAndLine) {
    test::TempFolder folder;
    const std::string script = (folder.path() / "moves.txt").string();
    // The first line is valid and the second is not, so the expected ":2:" proves that lines are
    // counted from one and that the good line passed.
    folder.Write("moves.txt", "0 jump\n1 fly\n");
    // One frame keeps the run short should the script be accepted by mistake.
    const ProgramRun run = RunGame("--headless --frames 1 --input '" + script + "'");
    EXPECT_EQ(run.output,
              "leapling: " + script + ":2: unknown command 'fly' (axis, jump or tap)\n");
    EXPECT_EQ(run.status, 2);
}

TEST(CommandLineProgram, AHugeBadInputLineIsQuotedShort) {
    test::TempFolder folder;
    const std::string script = (folder.path() / "moves.txt").string();
    // A single unknown word of 50 MiB, about 52 million letters, on an otherwise ordinary line.
    folder.Write("moves.txt", "1 " + std::string(50 * 1024 * 1024, 'w') + "\n");
    const ProgramRun run = RunGame("--headless --frames 1 --input '" + script + "'");
    // The limit has to cover the program name, the script's path and the shortened quote together.
    EXPECT_LT(run.output.size(), 400u);
    // The first line end must also be the last character, so the message cannot spread over
    // several lines.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line";
    EXPECT_EQ(run.status, 2);
}

TEST(CommandLineProgram, HelpPrintsTheUsage) {
    const ProgramRun run = RunGame("--help");
    // Exact equality: help is printed as it stands, without the program name that starts an error
    // line, and it counts as success.
    EXPECT_EQ(run.output, app::UsageText());
    EXPECT_EQ(run.status, 0);
}

}  // namespace
