// The level-1 route ends in one pinned state: a change that is deterministic but different
// (physics, a level's layout, the order of a frame) fails here until the pin is updated on
// purpose. tools/dev test checks the same pin in the sanitizer build and in the Release
// build, so the two builds cannot drift apart either.
//
// To update the pin after a change that is meant:
//   LEAPLING_UPDATE_ROUTE_HASH=1 build-test/leapling_scenario_tests --gtest_filter='Level1Route*'
// (or write the printed value into tests/scenarios/level1_route.hash).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/scenarios/support/Level1Route.hpp"
#include "tests/scenarios/support/ScenarioGame.hpp"

namespace {

const std::filesystem::path kPinFile = test::ScenarioFile("level1_route.hash");

// FNV-1a, 64 bits: small, and the same on every machine.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 14695981039346656037ull) {
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Every object's position in level 1 a while into the route, then the store and the shared
// state at its end, past the flag.
std::string RouteStateHash() {
    test::ScenarioGame game;
    game.Start(1);
    game.Script(test::Level1Route());
    game.RunUntil(26.0);
    const std::string midway = game.session().StateDump().dump();
    game.RunUntil(42.0);
    const std::string end = game.session().StateDump().dump();
    return Hex(Fnv1a(end, Fnv1a(midway)));
}

std::string PinnedHash() {
    std::ifstream in(kPinFile);
    std::string pinned;
    in >> pinned;
    return pinned;
}

TEST(Level1RouteHash, TheRouteEndsInThePinnedState) {
    const std::string hash = RouteStateHash();
    if (const char* update = std::getenv("LEAPLING_UPDATE_ROUTE_HASH"); update && *update == '1') {
        std::ofstream(kPinFile) << hash << "\n";
        GTEST_SKIP() << "pinned " << hash << " in " << kPinFile;
    }
    EXPECT_EQ(hash, PinnedHash())
        << "the level-1 route now ends in another state. If the change is meant, pin the new "
           "value:\n  LEAPLING_UPDATE_ROUTE_HASH=1 build-test/leapling_scenario_tests "
           "--gtest_filter='Level1Route*'\nor write "
        << hash << " into " << kPinFile.lexically_normal();
}

}  // namespace
