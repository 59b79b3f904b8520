/*
 * Runs the walking enemies in loaded scenes frame by frame and checks patrol, turning and death
 * against positions, rotations, sound counts and camera offsets. EnemyScene loads a scene into a
 * harness of its own, and an EnemyCase with a role such as "Walker" or "Floating" names the object
 * to look at. A test that changes something, by moving the Stomper or setting a rotation, does so
 * between frames and reads the outcome after running more. Frame lengths are chosen per test,
 * because turning depends on how frames fall against physics ticks. The last suite loads broken
 * scenes and checks what the load error names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/SeededRandom.hpp"
#include "game/actors/WalkingEnemy.hpp"
#include "tests/game/actors/Facing.hpp"
#include "tests/game/actors/PatrolTrack.hpp"
#include "tests/game/pickups/SoundSettingCases.hpp"
#include "tests/game/support/GameHarness.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using test::kFacingLeft;
using test::kFacingRight;

struct EnemyCase {
    // Also the prefix for roles, so "Skeleton" with "Walker" gives "SkeletonWalker", and the
    // suffix of the test's own name.
    const char* kind;  // object names start with it
    const char* body;
    const char* effect;
    // World x of the platform's ends; the patrol test holds the enemy's centre strictly between
    // them.
    float platformLeft, platformRight;  // of the walker's platform
};

const EnemyCase kEnemies[] = {
    {"Skeleton", "DeadSkeleton", "SkeletonFx", 2.0f, 10.0f},
    {"Zombie", "DeadZombie", "ZombieFx", 14.0f, 22.0f},
};

// GoogleTest finds this by argument-dependent lookup and prints the kind in failure messages
// instead of the struct's raw bytes.
void PrintTo(const EnemyCase& c, std::ostream* out) {
    *out << c.kind;
}

class EnemyScene {
  public:
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor. A failed load is therefore recorded, but the test body still runs.
    explicit EnemyScene(const char* file = "enemies.tmj") {
        EXPECT_TRUE(harness.Load(1, test::GameFixtures() / "actors" / file))
            << harness.engine->lastLoadError();
    }
    // Dereferences what Find returns, so the scene must hold an object named kind plus role. After
    // the enemy has died, call harness.Find directly and compare with nullptr instead.
    engine::SceneObject& Enemy(const EnemyCase& kind, const char* role) {
        return *harness.Find(std::string(kind.kind) + role);
    }
    // Puts the stand-in for the player on the enemy's head check point.
    void StompOn(engine::SceneObject& enemy) {
        // Copies the check point's position once. The stomper does not follow the enemy, so run
        // the frame that should kill it straight after this call.
        harness.Find("Stomper")->SetPosition(enemy.FindChild("HeadCheck")->position());
    }
    test::GameHarness harness;
};

class WalkingEnemyTest : public ::testing::TestWithParam<EnemyCase> {};

TEST_P(WalkingEnemyTest, PatrolsItsPlatformEndToEndWithoutStopping) {
    const EnemyCase& kind = GetParam();
    EnemyScene scene;
    engine::SceneObject& enemy = scene.Enemy(kind, "Walker");
    // Speed is in units per second and Follow runs frames of 1/60 s, so this is the distance of
    // one frame.
    const float step = enemy.GetComponent<WalkingEnemy>()->speed / 60.0f;
    const float y = enemy.position().y;
    test::PatrolTrack track(enemy);
    // Twelve seconds of walking. The wrapper is needed because a fatal failure inside Follow only
    // leaves Follow; without it the test would go on with a half-filled track.
    ASSERT_NO_FATAL_FAILURE(track.Follow(scene.harness, step, 12 * 60));
    EXPECT_GE(track.reversals(), 2);
    EXPECT_EQ(track.lowest(), y);  // it walks level
    EXPECT_EQ(track.highest(), y);
    // Its centre comes within half a unit of each end and never leaves the platform.
    EXPECT_GT(track.leftmost(), kind.platformLeft);
    // For the skeleton, on a platform from 2 to 10, the leftmost centre must lie between 2 and 2.5
    // and the rightmost between 9.5 and 10.
    EXPECT_LT(track.leftmost(), kind.platformLeft + 0.5f);
    EXPECT_LT(track.rightmost(), kind.platformRight);
    EXPECT_GT(track.rightmost(), kind.platformRight - 0.5f);
}

TEST_P(WalkingEnemyTest, StandingStillWithoutGroundTurnsOnEveryFrame) {
    const EnemyCase& kind = GetParam();
    EnemyScene scene;
    engine::SceneObject& enemy = scene.Enemy(kind, "Floating");
    const engine::Vec3 at = enemy.position();
    for (int frame = 0; frame < 6; ++frame) {
        scene.harness.Frames(1, 0.02f);
        // Frame 0 ends facing left, frame 1 right, frame 2 left again, so the even frames are the
        // left ones.
        EXPECT_EQ(enemy.localRotation(), frame % 2 == 0 ? kFacingLeft : kFacingRight) << frame;
        EXPECT_EQ(enemy.position(), at);
    }
}

// A first turn that only flipped the current rotation would send the enemy placed at -180 to the
// right. The last two rotations also show that tilts about x and z are replaced, not kept.
TEST_P(WalkingEnemyTest, FirstTurnFacesLeftWhateverItWasPlacedWith) {
    const EnemyCase& kind = GetParam();
    const engine::Vec3 placed[] = {{0, 0, 0}, {0, -180, 0}, {0, 180, 0}, {0, 0, 30}, {20, -180, 5}};
    for (const engine::Vec3& rotation : placed) {
        // A new scene for each rotation, since an enemy that has already turned would make its
        // next turn to the other side.
        EnemyScene scene;
        engine::SceneObject& enemy = scene.Enemy(kind, "Floating");
        enemy.SetLocalRotation(rotation);
        scene.harness.Frames(1, 0.02f);
        EXPECT_EQ(enemy.localRotation(), kFacingLeft)
            << rotation.x << " " << rotation.y << " " << rotation.z;
        scene.harness.Frames(1, 0.02f);
        EXPECT_EQ(enemy.localRotation(), kFacingRight);
    }
}

TEST_P(WalkingEnemyTest, TurnsOnEveryFrameUntilAPathCheckFindsGround) {
    // At the right end of its platform, its path check past the edge. Two frames between
    // physics ticks turn it twice, so the next check still looks past the edge; only a
    // check after an odd number of turns finds the ground behind it.
    const EnemyCase& kind = GetParam();
    EnemyScene scene;
    engine::SceneObject& enemy = scene.Enemy(kind, "AtEdge");
    // The first three frames turn it left, right and left again. From the fourth on it stays left,
    // because a check made while it faced left has found the ground.
    const struct {
        float frame;
        engine::Vec3 rotation;
    } steps[] = {{0.02f, kFacingLeft}, {0.01f, kFacingRight}, {0.01f, kFacingLeft},
                 {0.02f, kFacingLeft}, {0.01f, kFacingLeft},  {0.01f, kFacingLeft}};
    for (const auto& step : steps) {
        scene.harness.Frames(1, step.frame);
        EXPECT_EQ(enemy.localRotation(), step.rotation) << "frame of " << step.frame;
    }
}

TEST_P(WalkingEnemyTest, HeadStompKillsItOnce) {
    const EnemyCase& kind = GetParam();
    EnemyScene scene;
    engine::SceneObject& enemy = scene.Enemy(kind, "Walker");
    engine::SceneObject& camera = *scene.harness.Find("Camera");
    const engine::Vec3 rest = camera.localPosition();
    scene.harness.Frames(1, 0.02f);
    enemy.SetLocalRotation(kFacingLeft);  // facing left makes no difference to what it leaves
    scene.StompOn(enemy);
    // Taken before the deadly frame. What the enemy leaves must lie exactly here, so it may not
    // take a walking step in the frame it dies.
    const engine::Vec3 diedAt = enemy.position();

    scene.harness.Frames(1, 0.02f);

    EXPECT_EQ(scene.harness.Find(std::string(kind.kind) + "Walker"), nullptr);
    // Fatal checks, so that the loop below does not dereference a missing object.
    ASSERT_EQ(scene.harness.LiveObjectsNamed(kind.body), 1);
    ASSERT_EQ(scene.harness.LiveObjectsNamed(kind.effect), 1);
    for (const char* left : {kind.body, kind.effect}) {
        EXPECT_EQ(scene.harness.Find(left)->position(), diedAt) << left;
        EXPECT_EQ(scene.harness.Find(left)->localRotation(), engine::Vec3{}) << left;
    }
    EXPECT_EQ(scene.harness.audio.PlayCount("DeathSound"), 1);
    // One shake: the camera took exactly one step of the shake's random walk this frame.
    engine::SeededRandom reference;
    // A default-constructed generator repeats the sequence the shake draws from, as long as
    // nothing else has drawn before it. The first number goes to x and the second to y, so their
    // order matters. Each is spread over -0.7 to 0.7: a draw of 0.75 moves the camera by 0.35.
    const float a = reference.Uniform01(), b = reference.Uniform01();
    EXPECT_NEAR(camera.localPosition().x - rest.x, a * 1.4f - 0.7f, 1e-5f);
    EXPECT_NEAR(camera.localPosition().y - rest.y, b * 1.4f - 0.7f, 1e-5f);

    // Half a second more with the stomper still in place must not add a second body or sound.
    scene.harness.Frames(30);
    EXPECT_EQ(scene.harness.LiveObjectsNamed(kind.body), 1);
    EXPECT_EQ(scene.harness.audio.PlayCount("DeathSound"), 1);
    scene.harness.Seconds(1.0f);
    EXPECT_EQ(camera.localPosition(), rest) << "the shake is over";
}

TEST_P(WalkingEnemyTest, PlayerBesideTheHeadCheckLeavesItAlive) {
    const EnemyCase& kind = GetParam();
    EnemyScene scene;
    engine::SceneObject& enemy = scene.Enemy(kind, "Walker");
    const engine::Vec3 head = enemy.FindChild("HeadCheck")->position();
    // The stand-in's radius is 0.25: half a unit above the check point it is clear of it.
    scene.harness.Find("Stomper")->SetPosition({head.x, head.y + 0.5f, 0});
    scene.harness.Frames(10);
    EXPECT_NE(scene.harness.Find(std::string(kind.kind) + "Walker"), nullptr);
    EXPECT_EQ(scene.harness.Find(kind.body), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WalkingEnemyTest, ::testing::ValuesIn(kEnemies),
                         test::CaseName<&EnemyCase::kind>{});

class EnemyDeathSoundTest : public ::testing::TestWithParam<test::SoundSettingCase> {};

TEST_P(EnemyDeathSoundTest, SoundsByTheSettingAndDiesAnyway) {
    const test::SoundSettingCase& setting = GetParam();
    for (const EnemyCase& kind : kEnemies) {
        EnemyScene scene;
        // Written after the scene has loaded but before its first frame, so the enemy has to
        // honour a setting stored that late.
        setting.StoreInto(scene.harness.store);
        scene.StompOn(scene.Enemy(kind, "Walker"));
        scene.harness.Frames(2, 0.02f);
        EXPECT_EQ(scene.harness.audio.PlayCount("DeathSound"), setting.effectsSound ? 1 : 0)
            << kind.kind;
        EXPECT_EQ(scene.harness.LiveObjectsNamed(kind.body), 1) << kind.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, EnemyDeathSoundTest,
                         ::testing::ValuesIn(test::kSoundSettingCases));

TEST(EnemyWithoutShakeTest, WarnsAtCreationAndStillDies) {
    EnemyScene scene("enemy_without_shake.tmj");
    // The enemy's name and the missing field are looked for separately, so the two checks do not
    // require them to stand in one message.
    EXPECT_TRUE(scene.harness.log.Contains(engine::LogLevel::Warning, "'LonelySkeleton'"));
    EXPECT_TRUE(scene.harness.log.Contains(engine::LogLevel::Warning, "\"Shake\""));
    // Found by its full name, because Enemy() can only build names that start with the kind.
    scene.StompOn(*scene.harness.Find("LonelySkeleton"));
    scene.harness.Frames(2, 0.02f);
    EXPECT_EQ(scene.harness.Find("LonelySkeleton"), nullptr);
    EXPECT_EQ(scene.harness.LiveObjectsNamed("DeadSkeleton"), 1);
}

// A scene that must not load, with the object and the field its load error has to name.
struct BadSceneCase {
    const char* file;
    const char* object;
    const char* field;
};

class BadActorSceneTest : public ::testing::TestWithParam<BadSceneCase> {};

TEST_P(BadActorSceneTest, RefusesToLoadAndSaysWhy) {
    const BadSceneCase& bad = GetParam();
    test::GameHarness harness;
    EXPECT_FALSE(harness.Load(1, test::GameFixtures() / "actors" / bad.file));
    const std::string& error = harness.engine->lastLoadError();
    EXPECT_NE(error.find(bad.object), std::string::npos) << error;
    EXPECT_NE(error.find(bad.field), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BadActorSceneTest,
    ::testing::Values(BadSceneCase{"bad_enemy_radius.tmj", "NoReachZombie", "checkRadius"},
                      BadSceneCase{"bad_enemy_path.tmj", "BlindSkeleton", "whatIsPath"},
                      BadSceneCase{"bad_bird_ground.tmj", "BlindBird", "whatIsGround"}),
    test::CaseName<&BadSceneCase::object>{});

}  // namespace
}  // namespace game
