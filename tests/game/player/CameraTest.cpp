// The camera rig of a level: it follows the player inside the level's rectangle, and a
// shake jolts the camera and puts it back where it was.
#include <gtest/gtest.h>

#include "game/player/CameraShake.hpp"
#include "tests/game/player/PlayerWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace game {
namespace {

using test::PlayerWorld;

struct FollowCase {
    const char* name;
    engine::Vec2 player;
    engine::Vec2 camera;  // the rig's rectangle is x 4…20, y 3…5
};

const FollowCase kFollow[] = {
    {"Inside", {9.0f, 4.0f}, {9.0f, 4.0f}},      {"LeftOfTheRectangle", {1.0f, 4.0f}, {4.0f, 4.0f}},
    {"RightOfIt", {23.0f, 4.5f}, {20.0f, 4.5f}}, {"AboveIt", {9.0f, 7.0f}, {9.0f, 5.0f}},
    {"BelowIt", {9.0f, 1.5f}, {9.0f, 3.0f}},     {"OffACorner", {-3.0f, 9.0f}, {4.0f, 5.0f}},
};

class Follow : public PlayerWorld, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(Follow, ClampsTheTargetToTheLevelRectangle) {
    Load();
    engine::SceneObject& rig = *h.Find("CameraRig");
    const float z = rig.position().z;
    body().SetPosition(GetParam().player);
    h.Frames(1, 0.001f);  // a frame without a physics tick: the player stays put
    EXPECT_FLOAT_EQ(rig.position().x, GetParam().camera.x);
    EXPECT_FLOAT_EQ(rig.position().y, GetParam().camera.y);
    EXPECT_EQ(rig.position().z, z);
}

INSTANTIATE_TEST_SUITE_P(Targets, Follow, ::testing::ValuesIn(kFollow), test::CaseName{});

using Camera = PlayerWorld;

TEST_F(Camera, StaysWhereItWasOnceThePlayerIsGone) {
    Load();
    body().SetPosition({9.0f, 4.0f});
    h.Frames(1, 0.001f);
    h.scene().Remove(*h.Find("Character"));
    h.Frames(3);
    EXPECT_FLOAT_EQ(h.Find("CameraRig")->position().x, 9.0f);
}

// The level's camera and its shake, with the camera's resting place noted.
class Shaking : public PlayerWorld {
  protected:
    void SetUp() override {
        Load();
        camera = h.Find("MainCamera");
        rest = camera->localPosition();
        shake = h.ComponentOf<CameraShake>("Shake");
    }
    engine::SceneObject* camera = nullptr;
    engine::Vec3 rest;
    CameraShake* shake = nullptr;
};

TEST_F(Shaking, AShakeMovesTheCameraAndReturnsItToRest) {
    shake->ShakeCam();
    h.Frames(6);
    EXPECT_NE(camera->localPosition(), rest);
    h.Seconds(shake->shakeTime);
    EXPECT_EQ(camera->localPosition(), rest);
    EXPECT_FALSE(shake->IsInvoking("StartCameraShaking"));
}

TEST_F(Shaking, AShakeDuringAShakeLastsLongerAndStillReturnsToRest) {
    shake->ShakeCam();
    h.Frames(6);
    shake->ShakeCam();
    h.Seconds(shake->shakeTime - 0.05f);  // past the first shake's end, before the second's
    EXPECT_TRUE(shake->IsInvoking("StartCameraShaking"));
    h.Seconds(shake->shakeTime);
    EXPECT_EQ(camera->localPosition(), rest);
    EXPECT_FALSE(shake->IsInvoking("StartCameraShaking"));
}

TEST_F(Shaking, AShakeWithoutMagnitudeLeavesTheCameraStill) {
    shake->shakeMagnitude = 0.0f;
    shake->ShakeCam();
    for (int frame = 0; frame < 30; ++frame) {
        h.Frames(1);
        ASSERT_EQ(camera->localPosition(), rest) << frame;
    }
}

}  // namespace
}  // namespace game
