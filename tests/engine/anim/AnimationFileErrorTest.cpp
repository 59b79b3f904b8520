// An animation file with a fault stops the scene that uses it from loading, with a message
// naming the scene's object and field and what is wrong in the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// One fault to plant and the message it must cause. `what` also names the case, through CaseName
// at the end of the file.
struct BrokenAnimation {
    const char* what;
    // Edits the parsed file in place. Each case parses its own copy, so faults never add up.
    std::function<void(json&)> change;  // applied to hero.anim.json
    const char* problem;
};

// GoogleTest prints a failing case's parameter with this. It is found by argument-dependent
// lookup, so it has to stay in the namespace of BrokenAnimation.
std::ostream& operator<<(std::ostream& out, const BrokenAnimation& c) {
    return out << c.what;
}

class AnimationFileError : public ::testing::TestWithParam<BrokenAnimation> {};

TEST_P(AnimationFileError, StopsTheSceneAndSaysWhere) {
    // The fixtures are copied so that the fault is written to the copy and the other tests' files
    // stay whole.
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    json hero = folder.ReadJson("anim/hero.anim.json");
    // The changed file must be on disk before Load, which reads the scene and the animation it
    // names.
    GetParam().change(hero);
    folder.Write("anim/hero.anim.json", hero.dump());
    test::EngineHarness h(folder.path());
    EXPECT_FALSE(h.Load(test::kAnimation));
    const std::string message = h.engine->lastLoadError();
    // Place, field and fault are matched separately, so the wording between them may change
    // without breaking the test.
    EXPECT_THAT(message, HasSubstr("scenes/anim.tmj, object 'Hero'"));
    EXPECT_THAT(message, HasSubstr("Animator.controller: anim/hero.anim.json"));
    EXPECT_THAT(message, HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AnimationFileError,
    ::testing::Values(
        BrokenAnimation{"a state naming no clip",
                        [](json& a) { a["layers"][0]["states"][1]["clip"] = "walk"; },
                        "no clip named 'walk'"},
        BrokenAnimation{"a frame outside the tileset",
                        [](json& a) { a["clips"]["run"]["frames"][1] = 9; },
                        "clip 'run': frame 9 is not in the tileset"},
        BrokenAnimation{"an unknown track",
                        [](json& a) {
                            // nlohmann::json turns a list of pairs that start with a string into
                            // an object, so this is {"colour": []}. The list is empty to leave the
                            // track's name as the one thing wrong.
                            a["clips"]["idle"]["tracks"] = {{"colour", json::array()}};
                        },
                        "unknown track 'colour'"},
        BrokenAnimation{"an unknown operator",
                        [](json& a) { a["layers"][0]["states"][1]["when"][0][1] = "!="; },
                        "unknown operator '!='"},
        BrokenAnimation{"no frame rate", [](json& a) { a["clips"]["run"]["fps"] = 0; },
                        "fps must be above 0"},
        BrokenAnimation{"a frame that is not a number",
                        [](json& a) { a["clips"]["run"]["frames"][0] = "two"; },
                        "not a usable animation file"},
        BrokenAnimation{"no layers", [](json& a) { a["layers"] = json::array(); }, "has no layers"},
        BrokenAnimation{"a layer without states",
                        [](json& a) { a["layers"][1]["states"] = json::array(); },
                        "layer 'Airborne' has no states"}),
    test::CaseName<&BrokenAnimation::what>{});

}  // namespace
