// Buttons under fingers and the mouse: a tap is a press and a release inside; a release
// outside cancels; controls keep the finger that pressed them; scripted taps by name and
// the jump shortcut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UiButton.hpp"
#include "tests/engine/support/EngineHarness.hpp"

namespace {

using engine::PointerEvent;
using test::EngineHarness;
using ::testing::ElementsAre;

constexpr std::int64_t kFinger = 7;
constexpr std::int64_t kOtherFinger = 8;

// Buttons on the reference canvas (the screen is 1280×720 unless a test says otherwise):
// Off (400, 500) not interactable, Go (640, 500), Instant (880, 500) acting on the press,
// Secret (640, 200) hidden; each pings the Receiver. Stick (160, 560) is a joystick-like pad.
class Buttons : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to look up
    // objects in a scene that did not load.
    void SetUp() override { ASSERT_TRUE(h.Load(test::kInterface)) << h.engine->lastLoadError(); }
    // Pushes the event into the input; the tests run a frame before they look at what it did.
    // Several events pushed before one frame keep their order, which the sliding tests depend on.
    void Pointer(PointerEvent::Kind kind, engine::Vec2 at, std::int64_t finger = kFinger) {
        h.input.Push({kind, finger, at});
    }
    void Down(engine::Vec2 at, std::int64_t finger = kFinger) {
        Pointer(PointerEvent::Kind::Down, at, finger);
    }
    void Move(engine::Vec2 at, std::int64_t finger = kFinger) {
        Pointer(PointerEvent::Kind::Move, at, finger);
    }
    void Up(engine::Vec2 at, std::int64_t finger = kFinger) {
        Pointer(PointerEvent::Kind::Up, at, finger);
    }
    // A running total for the scene, not a count per step: a later expectation in the same test
    // includes the earlier pings.
    int Pings() { return h.ProbeOf("Receiver").pings; }
    engine::UiButton& Button(const std::string& name) {
        return h.Component<engine::UiButton>(name);
    }

    EngineHarness h;
};

TEST_F(Buttons, ATapIsAPressAndAReleaseInside) {
    Down({640, 500});
    h.Frames(1);
    EXPECT_TRUE(Button("Go").pressed());
    EXPECT_EQ(Pings(), 0);
    // This is 60 units right of and 20 below the press, yet still on the button. A tap needs both
    // ends inside, not a finger that stays still.
    Move({700, 520});
    Up({700, 520});
    h.Frames(1);
    EXPECT_FALSE(Button("Go").pressed());
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, AReleaseOutsideCancels) {
    Down({640, 500});
    Move({640, 300});
    h.Frames(1);
    // The button stops showing as pressed as soon as the finger leaves it, before the release.
    EXPECT_FALSE(Button("Go").pressed());
    Up({640, 300});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(Buttons, SlidingOffAndBackOnStillTaps) {
    Down({640, 500});
    Move({640, 300});
    // Leaving the button does not cancel for good. The finger is back inside at (650, 490) when it
    // lifts, and that is what decides.
    Move({650, 490});
    Up({650, 490});
    h.Frames(1);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, ReleasingOverAnotherButtonTapsNeither) {
    Down({640, 500});
    // The release lands on Instant, which acts on a press. The finger went down on Go, so Instant
    // never got one, and Go sees a release outside itself.
    Up({880, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(Buttons, ANotInteractableButtonDoesNothing) {
    Down({400, 500});
    Up({400, 500});
    h.Frames(1);
    EXPECT_FALSE(Button("Off").pressed());
    EXPECT_FALSE(Button("Off").Click());
    EXPECT_EQ(Pings(), 0);
    // The same tap works once the flag is on, which shows that the flag blocked it and not a wrong
    // position.
    Button("Off").SetInteractable(true);
    Down({400, 500});
    Up({400, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, TurningAButtonOffWhilePressedCancelsTheTap) {
    Down({640, 500});
    // The frame lets Go take the press while it is still interactable. Without it, the button
    // would already be off when the press is handled, and the test would repeat the case above.
    h.Frames(1);
    Button("Go").SetInteractable(false);
    Up({640, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(Buttons, APressOnDownButtonActsOnThePressOnly) {
    Down({880, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 1);
    Up({880, 500});
    h.Frames(1);
    // Still 1: the release must not add a second ping.
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, AHiddenButtonTakesNoFingers) {
    Down({640, 200});
    Up({640, 200});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
    // Click obeys the same rule as fingers and reports a refusal by returning false. Once the
    // object is active, Click succeeds at once, with no frame in between.
    EXPECT_FALSE(Button("Secret").Click());
    h.Object("Secret").SetActive(true);
    EXPECT_TRUE(Button("Secret").Click());
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, AFingerThatSlidesOffAJoystickStaysWithIt) {
    Down({160, 560});
    Move({600, 100});
    Down({640, 500}, kOtherFinger);  // a second finger taps a button meanwhile
    Up({640, 500}, kOtherFinger);
    Move({900, 50});
    Up({900, 50});
    h.Frames(1);
    // The pad goes on receiving finger 7 at points far outside it, and the up event as well.
    // Nothing from finger 8 appears in its list, while that finger's tap on Go gives the one ping.
    EXPECT_THAT(h.Component<test::Pad>("Stick").events,
                ElementsAre("down 7 160,560", "move 7 600,100", "move 7 900,50", "up 7 900,50"));
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, AFingerOnNothingIsIgnored) {
    // The press decides who owns a finger. This one goes down on empty canvas, so passing over Go
    // and lifting there does not tap it.
    Down({1000, 300});
    Move({640, 500});
    Up({640, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
    EXPECT_TRUE(h.Component<test::Pad>("Stick").events.empty());
}

TEST_F(Buttons, AButtonRemovedWhilePressedForgetsTheFinger) {
    Down({640, 500});
    h.Frames(1);
    // Go is removed with the finger still down on it, so the release that follows has no button
    // left to act on.
    h.scene().Remove(h.Object("Go"));
    h.Frames(1);
    Up({640, 500});
    h.Frames(1);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(Buttons, OnAWideScreenFingersFindButtonsWhereTheyAreDrawn) {
    // The canvas is 400 units wider than the reference, and Go moves by half of that: 640 + 200 =
    // 840. Pointer events are in screen pixels, so its centre is at 840 × 1.5 = 1260 and 500 × 1.5
    // = 750.
    h.input.SetScreenSize(2520, 1080);  // canvas 1680 × 720 at 1.5 pixels per unit
    Down({1260, 750});                  // Go's centre, (840, 500) on the canvas
    Up({1260, 750});
    h.Frames(1);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, TheJumpShortcutPressesJumpButtonsOnShow) {
    h.input.PressJump();
    h.Frames(1);
    EXPECT_EQ(h.Count("receiver: jump"), 1);
    h.Frames(1);  // one press, one click
    EXPECT_EQ(h.Count("receiver: jump"), 1);
    // With JumpKey hidden, the shortcut finds no button to press, and the count stays at 1.
    h.Object("JumpKey").SetActive(false);
    h.input.PressJump();
    h.Frames(1);
    EXPECT_EQ(h.Count("receiver: jump"), 1);
}

TEST_F(Buttons, ATemplateWithAButtonIsCheckedWhenNamedAndWorksWhenMade) {
    // The Spawn call makes Popup, which can be looked up right away. Its button pings the Probe on
    // Popup itself, so the Receiver's count stays at 0.
    EXPECT_TRUE(h.ProbeOf("Receiver").Call("Spawn"));
    engine::SceneObject& popup = h.Object("Popup");
    EXPECT_TRUE(popup.GetComponent<engine::UiButton>()->Click());
    EXPECT_EQ(popup.GetComponent<test::Probe>()->pings, 1);
    EXPECT_EQ(Pings(), 0);
}

// The warning a scripted tap left, or none at all when `warning` is null.
void ExpectTapWarning(EngineHarness& h, const char* warning) {
    if (warning) {
        EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, warning)) << warning;
    } else {
        EXPECT_FALSE(h.log.Contains(engine::LogLevel::Warning, "tap on"));
    }
}

struct TapCase {
    const char* button;
    int pings;
    int jumps;
    const char* warning;  // null: none
};

class ScriptedTap : public Buttons, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScriptedTap, ClicksTheButtonOnShowByItsName) {
    const TapCase c = GetParam();
    h.input.Tap(c.button);
    h.Frames(1);
    EXPECT_EQ(Pings(), c.pings);
    EXPECT_EQ(h.Count("receiver: jump"), c.jumps);
    ExpectTapWarning(h, c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScriptedTap,
    ::testing::Values(
        TapCase{"Go", 1, 0, nullptr}, TapCase{"Instant", 1, 0, nullptr},
        TapCase{"Twin", 0, 1, nullptr},     // of two, the one on show
        TapCase{"Triplet", 0, 1, nullptr},  // past a shown namesake that is no button
        TapCase{"Secret", 0, 0, "tap on 'Secret': the button is not shown"},
        TapCase{"Off", 0, 0, "tap on 'Off': the button is not interactable"},
        TapCase{"Nowhere", 0, 0, "tap on 'Nowhere': no button of that name in this scene"},
        TapCase{"Receiver", 0, 0, "tap on 'Receiver': no button of that name in this scene"}));

// ---------------------------------------------------------------- what covers what

// Open (200, 600) and Iconic (1000, 600, an icon on it) stand clear; Faint (200, 200) lies
// under a veil too faint to see; Under (640, 300) lies under Card, whose own CardButton
// (640, 400) jumps; the hidden Dimmer covers the screen, with its Close button (640, 600).
class Covered : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.Load(test::kCovered)) << h.engine->lastLoadError(); }
    int Pings() { return h.ProbeOf("Receiver").pings; }

    EngineHarness h;
};

struct CoverCase {
    const char* name;
    const char* button;
    bool modal;        // the dimmer is shown
    int pings, jumps;  // what the tap does
    const char* warning;
};

const CoverCase kCovers[] = {
    {"Uncovered", "Open", false, 1, 0, nullptr},
    {"UnderItsOwnIcon", "Iconic", false, 1, 0, nullptr},
    {"UnderAFaintVeil", "Faint", false, 1, 0, nullptr},
    {"OnTheCard", "CardButton", false, 0, 1, nullptr},
    {"UnderTheCard", "Under", false, 0, 0, "tap on 'Under': 'Card' lies over it and takes the tap"},
    {"UnderTheDimmer", "Open", true, 0, 0,
     "tap on 'Open': 'Dimmer' lies over it and takes the tap"},
    {"CardUnderTheDimmer", "CardButton", true, 0, 0, "'Dimmer' lies over it"},
    {"OnTheDimmer", "Close", true, 0, 1, nullptr},
    {"ModalClosed", "Close", false, 0, 0, "tap on 'Close': the button is not shown"},
};

void PrintTo(const CoverCase& c, std::ostream* out) {
    *out << c.name;
}

class CoveredTap : public Covered, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredTap, AScriptedTapGoesToWhatIsDrawnOnTop) {
    const CoverCase& c = GetParam();
    h.Object("Dimmer").SetActive(c.modal);
    h.input.Tap(c.button);
    h.Frames(1);
    EXPECT_EQ(Pings(), c.pings);
    EXPECT_EQ(h.Count("receiver: jump"), c.jumps);
    ExpectTapWarning(h, c.warning);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoveredTap, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Covered, AFingerOnACoveredButtonPressesNothing) {
    for (const engine::Vec2 at : {engine::Vec2{640, 300}, engine::Vec2{640, 400}}) {
        h.input.Push({PointerEvent::Kind::Down, kFinger, at});
        h.input.Push({PointerEvent::Kind::Up, kFinger, at});
        h.Frames(1);
    }
    EXPECT_EQ(Pings(), 0);                    // Under, beneath the card
    EXPECT_EQ(h.Count("receiver: jump"), 1);  // the card's own button
    EXPECT_FALSE(h.Component<engine::UiButton>("Under").pressed());
}

}  // namespace
