// Deadly contacts (one heart per respawn at this level's checkpoint, or the final death
// with what it leaves behind), the checkpoint itself, and the level exit at the flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/player/CameraShake.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "tests/game/pickups/SoundSettingCases.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using C = CharacterController;
using test::PlayerWorld;

constexpr engine::Vec2 kCheckpoint{3.5f, 2.0f};

class Deaths : public PlayerWorld {
  protected:
    void StoreCheckpoint(int level) {
        h.store.SetFloat(keys::kCheckpointX, kCheckpoint.x);
        h.store.SetFloat(keys::kCheckpointY, kCheckpoint.y);
        h.store.SetInt(keys::kCheckpointLevel, level);
    }
    // Loads the level with a banked heart total, then sets this attempt's pickups.
    void Start(int bankedHearts, int gatheredHearts, int gatheredCoins = 0,
               int gatheredDiamonds = 0) {
        h.store.SetInt(keys::kTotalHearts, bankedHearts);
        h.store.SetInt(keys::kTotalCoins, 20);
        h.store.SetInt(keys::kTotalDiamonds, 5);
        EXPECT_TRUE(h.store.Save());
        Load();
        h.run.gatheredHearts = gatheredHearts;
        h.run.totalHearts += gatheredHearts;
        h.run.gatheredCoins = gatheredCoins;
        h.run.totalCoins += gatheredCoins;
        h.run.gatheredDiamonds = gatheredDiamonds;
        h.run.totalDiamonds += gatheredDiamonds;
    }
    void TouchSpikes() {
        body().SetPosition({9.3f, 1.5f});
        Ticks(1);
    }
    bool Alive() { return h.Find("Character") != nullptr; }
};

// One deadly contact: the hearts held before it, whether the stored checkpoint belongs to this
// level, and the counts expected in memory afterwards.
struct HeartCase {
    const char* name;
    int bankedHearts;
    int gatheredHearts;
    bool checkpointHere;
    bool respawns;
    int totalHeartsAfter;
    int gatheredHeartsAfter;
};

// A respawn takes one from the total, and one from the gathered count if that is above zero: 0
// banked and 3 gathered go from 3 and 3 to 2 and 2. A final death takes the gathered hearts off
// the total but keeps their count: 2 banked and 1 gathered go from 3 and 1 to 2 and 1.
const HeartCase kHearts[] = {
    {"NoHeartsIsTheEnd", 0, 0, true, false, 0, 0},
    {"BankedHeartSpent", 3, 0, true, true, 2, 0},
    // One heart per contact, also when it is this attempt's last picked-up heart.
    {"LastPickedUpHeartSpent", 2, 1, true, true, 2, 0},
    {"OneOfThreePickedUp", 0, 3, true, true, 2, 2},
    // The checkpoint of another level never serves: no heart is spent, the attempt's
    // pickups are taken off.
    {"CheckpointElsewhere", 2, 1, false, false, 2, 1},
};

class HeartRespawn : public Deaths, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartRespawn, SpendsOneHeartPerDeadlyContact) {
    const HeartCase& c = GetParam();
    StoreCheckpoint(c.checkpointHere ? 1 : 4);
    Start(c.bankedHearts, c.gatheredHearts);
    TouchSpikes();
    h.Frames(1);
    EXPECT_EQ(Alive(), c.respawns);
    EXPECT_EQ(h.run.totalHearts, c.totalHeartsAfter);
    EXPECT_EQ(h.run.gatheredHearts, c.gatheredHeartsAfter);
    EXPECT_EQ(h.ObjectsNamed("player_heart_respawn"), c.respawns ? 1 : 0);
    EXPECT_EQ(h.audio.PlayCount("HeartSound"), c.respawns ? 1 : 0);
    if (c.respawns) {
        EXPECT_EQ(body().position().x, kCheckpoint.x);
        EXPECT_EQ(h.store.GetInt(keys::kTotalHearts), c.totalHeartsAfter);
        // Stored, not saved.
        if (c.totalHeartsAfter != c.bankedHearts) {
            EXPECT_THAT(h.store.UnsavedKeys(), ::testing::Contains(keys::kTotalHearts));
        }
    } else {
        EXPECT_EQ(h.store.GetInt(keys::kTotalHearts), c.bankedHearts);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeartRespawn, ::testing::ValuesIn(kHearts), test::CaseName{});

using FinalDeath = Deaths;

TEST_F(FinalDeath, LeavesTheBodyAndEffectsAndTakesOffThisAttempt) {
    h.store.SetInt(keys::kCharacterType, 1);
    Start(0, 0, 5, 1);
    h.Seconds(3.1f);  // the music is on
    const engine::Vec3 camera = h.Find("MainCamera")->localPosition();
    TouchSpikes();
    h.Frames(1);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(h.ObjectsNamed("DeadBoy"), 1);
    EXPECT_EQ(h.ObjectsNamed("player_blood"), 1);
    EXPECT_EQ(h.ObjectsNamed("player_coin_loss"), 1);
    EXPECT_EQ(h.ObjectsNamed("player_diamond_loss"), 1);
    EXPECT_NE(h.Find("MainCamera")->localPosition(), camera);  // shaking
    EXPECT_EQ(h.run.totalCoins, 20);
    EXPECT_EQ(h.run.totalDiamonds, 5);
    EXPECT_EQ(h.run.gatheredCoins, 5);  // the deduction leaves the counts as they were
    EXPECT_EQ(h.store.GetInt(keys::kTotalCoins), 20);  // nothing stored
    EXPECT_THAT(h.store.UnsavedKeys(), ::testing::Not(::testing::Contains(keys::kTotalCoins)));
    EXPECT_EQ(h.audio.PlayCount("DeathSound"), 1);
    EXPECT_EQ(h.audio.StopCount("GameMusic"), 1);
}

TEST_F(FinalDeath, WithNothingGatheredLeavesNoLossEffects) {
    Start(0, 0);
    TouchSpikes();
    h.Frames(1);
    // Counts cannot be negative, so a sum of zero means that neither effect was spawned.
    EXPECT_EQ(h.ObjectsNamed("player_coin_loss") + h.ObjectsNamed("player_diamond_loss"), 0);
    EXPECT_EQ(h.ObjectsNamed("DeadGirl"), 1);
}

// A heart respawn, then a final death: both sound by the rule the pickups follow.
class DeathSounds : public Deaths, public ::testing::WithParamInterface<test::SoundSettingCase> {};

TEST_P(DeathSounds, FollowTheSoundSetting) {
    GetParam().StoreInto(h.store);
    StoreCheckpoint(1);
    // One heart covers exactly one respawn. The first contact spends it and plays the heart sound,
    // and the second finds none left and plays the death sound, so one run tests both.
    Start(1, 0);
    TouchSpikes();
    Ticks(1);  // back at the checkpoint, out of the spikes
    ASSERT_TRUE(Alive());
    TouchSpikes();
    h.Frames(1);
    ASSERT_FALSE(Alive());
    const int expected = GetParam().effectsSound ? 1 : 0;
    EXPECT_EQ(h.audio.PlayCount("HeartSound"), expected);
    EXPECT_EQ(h.audio.PlayCount("DeathSound"), expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, DeathSounds, ::testing::ValuesIn(test::kSoundSettingCases));

TEST_F(FinalDeath, TwoDeadlyContactsInOneTickDieOnce) {
    Start(0, 0, 3);
    body().SetPosition({9.3f, 1.5f});
    h.Find("Pit")->SetPosition({9.3f, 1.5f});  // a second deadly area on the same spot
    Ticks(1);
    h.Frames(1);
    EXPECT_EQ(h.ObjectsNamed("DeadGirl"), 1);
    EXPECT_EQ(h.run.totalCoins, 20);
}

struct BodyCase {
    int bear;
    const char* body;
};

class DeadBody : public Deaths, public ::testing::WithParamInterface<BodyCase> {};

// The stored type is the boy in each case, so a bear's body shows that the bear keys are looked at
// before the type.
TEST_P(DeadBody, FollowsTheBearKeysFirst) {
    h.store.SetInt(keys::kCharacterType, 1);
    h.store.SetInt(keys::BearEquipShop(GetParam().bear), 1);
    Start(0, 0);
    TouchSpikes();
    h.Frames(1);
    EXPECT_EQ(h.ObjectsNamed(GetParam().body), 1);
    EXPECT_EQ(h.ObjectsNamed("DeadBoy"), 0);
}

INSTANTIATE_TEST_SUITE_P(Bears, DeadBody,
                         ::testing::Values(BodyCase{1, "DeadBear"}, BodyCase{2, "DeadKoala"},
                                           BodyCase{3, "DeadPanda"}));

// ---------------------------------------------------------------- checkpoint and flag

using Checkpoints = PlayerWorld;

TEST_F(Checkpoints, StoresWhereItStandsAndSavesAndShowsRaised) {
    h.run.level = 3;
    h.store.SetInt(keys::kPlayerLevel, 3);
    Load(3);
    EXPECT_EQ(h.Find("Checkpoint")->GetComponent<engine::Sprite>()->frame(), 0);
    PlaceAt({3.5f, 1.5f});
    Ticks(1);
    EXPECT_EQ(h.store.GetFloat(keys::kCheckpointX), 3.5f);
    EXPECT_EQ(h.store.GetFloat(keys::kCheckpointY), 2.0f);
    EXPECT_EQ(h.store.GetInt(keys::kCheckpointLevel), 3);
    EXPECT_TRUE(h.store.UnsavedKeys().empty());
    EXPECT_EQ(h.Find("Checkpoint")->GetComponent<engine::Sprite>()->frame(), 1);
}

TEST_F(Checkpoints, AStoredCheckpointOfThisLevelShowsRaisedAtTheStart) {
    h.store.SetFloat(keys::kCheckpointX, 3.5f);
    h.store.SetFloat(keys::kCheckpointY, 2.0f);
    h.store.SetInt(keys::kCheckpointLevel, 1);
    Load();
    // No tick has run and the player has touched nothing, so the raised frame comes from the
    // stored keys alone.
    EXPECT_EQ(h.Find("Checkpoint")->GetComponent<engine::Sprite>()->frame(), 1);
}

class LevelExit : public PlayerWorld {
  protected:
    void ReachFlag() {
        PlaceAt({21.5f, 1.5f});
        h.Frames(1);
    }
};

TEST_F(LevelExit, CelebratesThenClosesThenBanksAndLoadsTheNextLevel) {
    Load();
    h.run.totalCoins = 12;
    h.run.totalDiamonds = 2;
    h.run.totalHearts = 1;
    ReachFlag();
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "next level"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(h.ObjectsNamed("Celebration" + std::to_string(n)), 1) << n;
    h.Seconds(1.9f);
    EXPECT_EQ(h.Find("SceneClose")->GetComponent<engine::Animator>()->currentClip(), "open");
    h.Seconds(0.2f);
    EXPECT_EQ(h.Find("SceneClose")->GetComponent<engine::Animator>()->currentClip(), "close");
    EXPECT_EQ(h.run.level, 1);
    h.Seconds(1.0f);
    EXPECT_EQ(h.run.level, 2);
    EXPECT_EQ(h.engine->sceneNumber(), 2);
    EXPECT_EQ(h.store.GetInt(keys::kPlayerLevel), 2);
    EXPECT_EQ(h.store.GetInt(keys::kTotalCoins), 12);
    EXPECT_EQ(h.store.GetInt(keys::kTotalDiamonds), 2);
    EXPECT_EQ(h.store.GetInt(keys::kTotalHearts), 1);
    EXPECT_TRUE(h.store.UnsavedKeys().empty());
}

struct NextLevelCase {
    int from, to;
};

// After level 13 the menu scenes are skipped; past the highest level there is no scene,
// so the highest one is played again.
class NextLevel : public LevelExit, public ::testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevel, LoadsTheSceneOfTheLevelAfter) {
    h.store.SetInt(keys::kPlayerLevel, GetParam().from);
    Load(GetParam().from);
    ReachFlag();
    h.Seconds(3.2f);
    EXPECT_EQ(h.run.level, GetParam().to);
    EXPECT_EQ(h.store.GetInt(keys::kPlayerLevel), GetParam().to);
    EXPECT_EQ(h.engine->sceneNumber(), scenes::LevelScene(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextLevelCase{13, 14},
                                           NextLevelCase{scenes::kHighestLevel,
                                                         scenes::kHighestLevel}));

TEST_F(LevelExit, AFinalDeathOnTheWayEndsIt) {
    Load();
    ReachFlag();
    h.Seconds(1.0f);
    body().SetPosition({9.3f, 1.5f});
    h.Seconds(3.0f);
    EXPECT_EQ(h.run.level, 1);
    EXPECT_FALSE(h.store.HasKey(keys::kPlayerLevel));
}

}  // namespace
}  // namespace game
