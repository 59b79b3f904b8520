// The interface is laid out on a 1280×720 canvas that keeps its height: anchored
// elements keep their distance to their anchor's point on narrower and wider screens,
// stretched ones keep their margins, and children follow their parents.
#include <gtest/gtest.h>

#include "engine/ui/UiElement.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using engine::Canvas;
using test::EngineHarness;

struct Screen {
    int width;
    int height;
};
// The canvas width is the screen width × 720 / the screen height: 1024 × 720 / 768 = 960, and 2520
// × 720 / 1080 = 1680.
constexpr Screen k4by3{1024, 768};    // canvas 960 × 720
constexpr Screen k16by9{1280, 720};   // the reference
constexpr Screen k21by9{2520, 1080};  // canvas 1680 × 720

class Layout : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.Load(test::kInterface)) << h.engine->lastLoadError(); }
    // The canvas is built here from the given size and handed to the element, so one test can ask
    // for several screens without resizing the input or running a frame.
    engine::UiElement::Rect RectOf(const std::string& name, Screen screen) {
        return h.Component<engine::UiElement>(name).CanvasRect(
            Canvas::ForScreen(screen.width, screen.height));
    }
    EngineHarness h;
};

struct AnchorCase {
    const char* anchor;
    Screen screen;
    // In canvas units, not screen pixels.
    engine::Vec2 center;
};

class Anchored : public Layout, public ::testing::WithParamInterface<AnchorCase> {};

// For top-right the reference centre is x = 1180, which is 100 from the right side. The same
// distance gives 960 - 100 = 860 on the narrow screen and 1680 - 100 = 1580 on the wide one.
// Centred elements move by half the change in width instead: 640 becomes 480 or 840. The canvas
// height is the same on all three, so y does not change.
TEST_P(Anchored, KeepsItsDistanceToItsAnchor) {
    const AnchorCase c = GetParam();
    // The scene names its elements after their anchors, as in "Anchor top-left", so a new row
    // needs an element of that name in the scene.
    const auto rect = RectOf(std::string("Anchor ") + c.anchor, c.screen);
    EXPECT_FLOAT_EQ(rect.Center().x, c.center.x);
    EXPECT_FLOAT_EQ(rect.Center().y, c.center.y);
    EXPECT_FLOAT_EQ(rect.w, 80.0f);
    EXPECT_FLOAT_EQ(rect.h, 40.0f);
}

// Each element sits 100 px in from the reference canvas's sides, 60 px from top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Screens, Anchored,
    ::testing::Values(
        AnchorCase{"top-left", k4by3, {100, 60}}, AnchorCase{"top", k4by3, {480, 60}},
        AnchorCase{"top-right", k4by3, {860, 60}}, AnchorCase{"left", k4by3, {100, 360}},
        AnchorCase{"center", k4by3, {480, 360}}, AnchorCase{"bottom-right", k4by3, {860, 660}},
        AnchorCase{"top-right", k16by9, {1180, 60}}, AnchorCase{"bottom", k16by9, {640, 660}},
        AnchorCase{"center", k16by9, {640, 360}}, AnchorCase{"top-right", k21by9, {1580, 60}},
        AnchorCase{"center", k21by9, {840, 360}}, AnchorCase{"right", k21by9, {1580, 360}},
        AnchorCase{"bottom-left", k21by9, {100, 660}}, AnchorCase{"bottom", k21by9, {840, 660}}));

class Stretched : public Layout, public ::testing::WithParamInterface<Screen> {};

TEST_P(Stretched, KeepsItsMarginsOnEverySide) {
    const Screen screen = GetParam();
    const Canvas canvas = Canvas::ForScreen(screen.width, screen.height);
    const auto rect = RectOf("Panel", screen);
    EXPECT_FLOAT_EQ(rect.x, 40.0f);
    EXPECT_FLOAT_EQ(rect.y, 20.0f);
    // The right and bottom margins are what the rectangle leaves of the canvas. On the wide screen
    // the panel must therefore grow to 1680 - 80 = 1600 units, while its height stays 720 - 40 =
    // 680.
    EXPECT_FLOAT_EQ(canvas.size.x - (rect.x + rect.w), 40.0f);
    EXPECT_FLOAT_EQ(canvas.size.y - (rect.y + rect.h), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Stretched, ::testing::Values(k4by3, k16by9, k21by9));

TEST_F(Layout, TheCanvasKeepsItsHeightAndScalesToTheWindow) {
    const Canvas canvas = Canvas::ForScreen(k21by9.width, k21by9.height);
    EXPECT_FLOAT_EQ(canvas.size.x, 1680.0f);
    EXPECT_FLOAT_EQ(canvas.size.y, 720.0f);
    EXPECT_FLOAT_EQ(canvas.scale, 1.5f);
    // Screen pixels are divided by the scale: 1260 / 1.5 = 840 and 750 / 1.5 = 500.
    const engine::Vec2 point = canvas.FromScreen({1260, 750});
    EXPECT_FLOAT_EQ(point.x, 840.0f);
    EXPECT_FLOAT_EQ(point.y, 500.0f);
}

TEST_F(Layout, AChildIsPlacedWhereTheFileDrewItAndFollowsItsParent) {
    engine::SceneObject& panel = h.Object("Panel");
    // The checks below depend on this link: Badge moves only because Panel does.
    EXPECT_EQ(h.Object("Badge").parent(), &panel);
    auto badge = RectOf("Badge", k16by9);
    EXPECT_FLOAT_EQ(badge.Center().x, 100.0f);
    EXPECT_FLOAT_EQ(badge.Center().y, 100.0f);
    // On a wider screen it moves with its parent's centre.
    EXPECT_FLOAT_EQ(RectOf("Badge", k21by9).Center().x, 100.0f + 200.0f);
    // Adding 30 to y takes the badge from 100 to 130, so a local y grows downward, as on the
    // canvas.
    panel.SetLocalPosition(panel.localPosition() + engine::Vec3{50, 30, 0});
    // The earlier rectangle is a copy and does not follow the panel, so it has to be asked for
    // again.
    badge = RectOf("Badge", k16by9);
    EXPECT_FLOAT_EQ(badge.Center().x, 150.0f);
    EXPECT_FLOAT_EQ(badge.Center().y, 130.0f);
}

TEST_F(Layout, AChildScalesWithItsParent) {
    engine::SceneObject& panel = h.Object("Panel");
    // Badge's centre (100, 100) lies 540 left of and 260 above the panel's centre. At half scale
    // that becomes 270 and 130, which puts it at (370, 230).
    panel.SetLocalScale({0.5f, 0.5f, 1});
    const auto badge = RectOf("Badge", k16by9);
    // Half as far from the panel's centre (640, 360), and half its size.
    EXPECT_FLOAT_EQ(badge.Center().x, 640.0f - 270.0f);
    EXPECT_FLOAT_EQ(badge.Center().y, 360.0f - 130.0f);
    // Half of its unscaled width of 40.
    EXPECT_FLOAT_EQ(badge.w, 20.0f);
}

}  // namespace
