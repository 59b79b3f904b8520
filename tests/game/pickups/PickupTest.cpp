#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiText.hpp"
#include "game/player/CharacterController.hpp"
#include "tests/game/pickups/SoundSettingCases.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using C = RunState;

struct PickupCase {
    const char* object;
    const char* sound;
    const char* effect;
    const char* counterText;
    int RunState::*gathered;
    int RunState::*total;
};

const PickupCase kPickups[] = {
    {"Coin", "CoinSound", "CoinPickupFx", "CoinsText", &C::gatheredCoins, &C::totalCoins},
    {"Diamond", "DiamondSound", "DiamondPickupFx", "DiamondsText", &C::gatheredDiamonds,
     &C::totalDiamonds},
    {"Heart", "HeartSound", "HeartPickupFx", "HeartsText", &C::gatheredHearts, &C::totalHearts},
};

void PrintTo(const PickupCase& c, std::ostream* out) {
    *out << c.object;
}

// Every pickup count and total, to see which ones changed.
std::vector<int> AllCounts(const RunState& run) {
    std::vector<int> counts;
    for (const PickupCase& pickup : kPickups) {
        counts.push_back(run.*pickup.gathered);
        counts.push_back(run.*pickup.total);
    }
    return counts;
}

class PickupScene {
  public:
    // The check is an `EXPECT` because the `ASSERT` macros return from the function they stand in,
    // which a constructor does not allow.
    PickupScene() {
        EXPECT_TRUE(harness.Load(1, test::GameFixtures() / "pickups" / "pickups.tmj"))
            << harness.engine->lastLoadError();
    }

    // Puts the touching bodies on the pickup, tagged `tag`, and runs one physics tick.
    void Touch(const std::string& pickup, const std::string& tag, int bodies = 1) {
        // The pickup must still be in the scene, since `Find` gives null once it has been taken.
        const engine::Vec3 at = harness.Find(pickup)->position();
        // The fixture's two bodies set the limit: `bodies` may be 1 or 2.
        const char* names[] = {"Toucher", "SecondToucher"};
        for (int i = 0; i < bodies; ++i) {
            engine::SceneObject* toucher = harness.Find(names[i]);
            toucher->SetTag(tag);
            toucher->SetPosition(at);
        }
        // The tick runs only after all bodies are tagged and placed, so two bodies touch the
        // pickup in the same tick, not one after the other.
        harness.Frames(1, 0.02f);
    }

    test::GameHarness harness;
};

class PickupByPlayerTest : public ::testing::TestWithParam<PickupCase> {};

TEST_P(PickupByPlayerTest, SoundsSparklesCountsAndGoes) {
    const PickupCase& kind = GetParam();
    PickupScene scene;
    scene.harness.run.*kind.total = 5;
    const engine::Vec3 at = scene.harness.Find(kind.object)->position();

    scene.Touch(kind.object, "Player");

    EXPECT_EQ(scene.harness.run.*kind.gathered, 1);
    EXPECT_EQ(scene.harness.run.*kind.total, 6);
    EXPECT_EQ(scene.harness.Find(kind.object), nullptr);
    EXPECT_EQ(scene.harness.audio.PlayCount(kind.sound), 1);
    engine::SceneObject* effect = scene.harness.Find(kind.effect);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position(), at);
    EXPECT_EQ(effect->localRotation(), engine::Vec3{});
    // The counter shows the new total in the same frame's tick.
    EXPECT_EQ(scene.harness.ComponentOf<engine::UiText>(kind.counterText)->text(), "6");
    EXPECT_TRUE(scene.harness.store.Entries().empty()) << "pickups never write the store";
}

TEST_P(PickupByPlayerTest, OnlyItsOwnKindCounts) {
    const PickupCase& kind = GetParam();
    PickupScene scene;
    std::vector<int> expected = AllCounts(scene.harness.run);
    for (std::size_t i = 0; i < std::size(kPickups); ++i) {
        if (kPickups[i].gathered == kind.gathered) expected[2 * i] = expected[2 * i + 1] = 1;
    }
    scene.Touch(kind.object, "Player");
    EXPECT_EQ(AllCounts(scene.harness.run), expected);
    for (const PickupCase& other : kPickups) {
        if (other.sound != kind.sound) {
            EXPECT_EQ(scene.harness.audio.PlayCount(other.sound), 0) << other.sound;
        }
    }
}

TEST_P(PickupByPlayerTest, PlayerWithTwoCollidersTakesItOnce) {
    const PickupCase& kind = GetParam();
    PickupScene scene;
    scene.Touch(kind.object, "Player", 2);
    scene.harness.Frames(10);
    EXPECT_EQ(scene.harness.run.*kind.gathered, 1);
    EXPECT_EQ(scene.harness.run.*kind.total, 1);
    EXPECT_EQ(scene.harness.audio.PlayCount(kind.sound), 1);
    EXPECT_EQ(scene.harness.LiveObjectsNamed(kind.effect), 1);
}

TEST_P(PickupByPlayerTest, EffectFadesAndRemovesItself) {
    const PickupCase& kind = GetParam();
    PickupScene scene;
    scene.Touch(kind.object, "Player");
    scene.harness.Seconds(3.0f);
    EXPECT_EQ(scene.harness.Find(kind.effect), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupByPlayerTest, ::testing::ValuesIn(kPickups),
                         test::CaseName<&PickupCase::object>{});

struct OtherToucherCase {
    PickupCase pickup;
    const char* tag;
};

void PrintTo(const OtherToucherCase& c, std::ostream* out) {
    *out << c.pickup.object << " touched by a body tagged \"" << c.tag << "\"";
}

class PickupByOthersTest : public ::testing::TestWithParam<OtherToucherCase> {};

TEST_P(PickupByOthersTest, LeavesEverythingAsItWas) {
    const auto& [kind, tag] = GetParam();
    PickupScene scene;
    const std::vector<int> before = AllCounts(scene.harness.run);
    scene.Touch(kind.object, tag);
    scene.harness.Frames(5);
    EXPECT_EQ(AllCounts(scene.harness.run), before);
    EXPECT_NE(scene.harness.Find(kind.object), nullptr);
    EXPECT_EQ(scene.harness.Find(kind.effect), nullptr);
    EXPECT_TRUE(scene.harness.audio.Events().empty());
    EXPECT_EQ(scene.harness.ComponentOf<engine::UiText>(kind.counterText)->text(), "0");
}

std::vector<OtherToucherCase> OtherTouchers() {
    std::vector<OtherToucherCase> cases;
    for (const PickupCase& pickup : kPickups) {
        // The lower-case "player" shows that the tag is matched with regard to case. Three kinds
        // with four tags give twelve cases.
        for (const char* tag : {"Zombie", "Skeleton", "Untagged", "player"})
            cases.push_back({pickup, tag});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tags, PickupByOthersTest, ::testing::ValuesIn(OtherTouchers()),
                         [](const ::testing::TestParamInfo<OtherToucherCase>& info) {
                             // Kind and tag together make each name unique, as in `CoinByZombie`,
                             // and both consist of letters only, as googletest's test names
                             // require.
                             return std::string(info.param.pickup.object) + "By" + info.param.tag;
                         });

class PickupSoundSettingTest : public ::testing::TestWithParam<test::SoundSettingCase> {};

TEST_P(PickupSoundSettingTest, SoundsByTheSettingAndCountsAnyway) {
    const test::SoundSettingCase& setting = GetParam();
    PickupScene scene;
    setting.StoreInto(scene.harness.store);
    for (const PickupCase& kind : kPickups) {
        scene.Touch(kind.object, "Player");
        EXPECT_EQ(scene.harness.audio.PlayCount(kind.sound), setting.effectsSound ? 1 : 0)
            << kind.sound;
        EXPECT_EQ(scene.harness.run.*kind.total, 1) << kind.object;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, PickupSoundSettingTest,
                         ::testing::ValuesIn(test::kSoundSettingCases));

}  // namespace
}  // namespace game
