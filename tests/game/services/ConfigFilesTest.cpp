// The two configuration files of identifiers (ads and game services) are read with the
// checks of a save file: a FIFO or a device in their place, a file past the size bound or
// nested past the depth bound is one warning naming the file, and the game plays on without
// those identifiers. Control bytes in an identifier are quoted escaped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/MemoryLog.hpp"
#include "engine/core/Printable.hpp"
#include "game/platform/AdIdentifiers.hpp"
#include "game/platform/ServicesIdentifiers.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    // Reads the file; true when it found no identifier at all.
    std::function<bool(const fs::path&, engine::Log&)> readsNothing;
    const char* consequence;
};

const Reader kReaders[] = {
    {"Ads",
     [](const fs::path& file, engine::Log& log) {
         return game::AdIdentifiers::FromFile(file, log).application.empty();
     },
     "no ads will load"},
    {"Services",
     [](const fs::path& file, engine::Log& log) {
         return game::ServicesIdentifiers::FromFile(file, log).levelLeaderboard.empty();
     },
     "no achievements or scores are reported"},
};

struct Fault {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

const Fault kFaults[] = {
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "it is not a regular file"},
    {"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "it is not a regular file"},
    {"LargerThanTheBound",
     [](const fs::path& p) {
         { std::ofstream out(p); }
         fs::resize_file(p, 17 * 1024 * 1024);
     },
     "it is larger than 16 MB"},
    {"NestedAMillionLevels",
     [](const fs::path& p) {
         std::ofstream(p) << std::string(1'000'000, '[') << std::string(1'000'000, ']');
     },
     "nests deeper than 8 levels"},
};

using Case = std::tuple<Reader, Fault>;

class ConfigFileFaultTest : public testing::TestWithParam<Case> {};

TEST_P(ConfigFileFaultTest, IsOneWarningAndNoIdentifiers) {
    const auto& [reader, fault] = GetParam();
    test::TempFolder folder;
    const fs::path file = folder / "config.json";
    fault.make(file);
    engine::MemoryLog log;
    EXPECT_TRUE(reader.readsNothing(file, log));
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& warning = log.lines[0].text;
    EXPECT_NE(warning.find(file.generic_string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(fault.reason), std::string::npos) << warning;
    EXPECT_NE(warning.find(reader.consequence), std::string::npos) << warning;
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigFileFaultTest,
                         testing::Combine(testing::ValuesIn(kReaders), testing::ValuesIn(kFaults)),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

TEST(ServicesConfigFile, AnIdentifierWithOddBytesIsQuotedEscaped) {
    test::TempFolder folder;
    folder.Write("services.json", R"({"achievements": {"Level5": "CgkI\n\u001b[2Jforged"}})");
    engine::MemoryLog log;
    game::ServicesIdentifiers::FromFile(folder / "services.json", log);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].text.find(R"(is 'CgkI\x0A\x1B[2Jforged')"), std::string::npos)
        << log.lines[0].text;
    for (const auto& line : log.lines) EXPECT_TRUE(engine::IsValidUtf8(line.text)) << line.text;
}

}  // namespace
