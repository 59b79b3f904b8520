// The scene stops calling a tick a component does not have, and never one it has: each
// tick of the three is kept or dropped on its own, for every component of an object. The
// components that tick do so in creation order, whatever comes and goes between frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/support/EngineHarness.hpp"

namespace {

using engine::Component;

// Counts the ticks of its own: `Own` are the ones it overrides.
template <bool OwnFixed, bool OwnFrame, bool OwnLate>
class Ticker : public Component {
  public:
    void FixedUpdate() override {
        if (!OwnFixed) return Component::FixedUpdate();
        ++fixed;
    }
    void Update() override {
        if (!OwnFrame) return Component::Update();
        ++frame;
    }
    void LateUpdate() override {
        if (!OwnLate) return Component::LateUpdate();
        ++late;
    }
    int fixed = 0, frame = 0, late = 0;
};

class Quiet : public Component {};

TEST(Ticks, OnlyTheTicksAComponentHasAreCalledAfterTheFirstFrame) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Load(test::kEmpty));
    engine::SceneObject& object = h.scene().CreateObject("Ticking");
    auto& quiet = object.AddComponent<Quiet>();
    auto& frameOnly = object.AddComponent<Ticker<false, true, false>>();
    auto& fixedAndLate = object.AddComponent<Ticker<true, false, true>>();
    h.scene().AwakeObjectsFrom(h.scene().objects().size() - 1);
    h.Frames(30);
    EXPECT_EQ(frameOnly.frame, 30);
    EXPECT_EQ(fixedAndLate.late, 30);
    EXPECT_GE(fixedAndLate.fixed, 20) << "physics steps in half a second";
    struct Case {
        const char* what;
        const Component& component;
        unsigned tick;
        bool quiet;
    };
    const Case cases[] = {
        {"no tick at all: fixed", quiet, Component::kQuietFixedUpdate, true},
        {"no tick at all: frame", quiet, Component::kQuietUpdate, true},
        {"no tick at all: late", quiet, Component::kQuietLateUpdate, true},
        {"a frame tick only: fixed", frameOnly, Component::kQuietFixedUpdate, true},
        {"a frame tick only: frame", frameOnly, Component::kQuietUpdate, false},
        {"a frame tick only: late", frameOnly, Component::kQuietLateUpdate, true},
        {"fixed and late ticks: fixed", fixedAndLate, Component::kQuietFixedUpdate, false},
        {"fixed and late ticks: frame", fixedAndLate, Component::kQuietUpdate, true},
        {"fixed and late ticks: late", fixedAndLate, Component::kQuietLateUpdate, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.component.QuietIn(c.tick), c.quiet) << c.what;
}

// Writes its name into a shared log at each frame tick; at its next tick it may create an
// object, show another or hide its own.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Update() override {
        log_.push_back(name_);
        if (createOnce) scene().CreateObject("Late").AddComponent<Recorder>(log_, "late");
        if (showOnce) showOnce->SetActive(true);
        if (hideOwnOnce) object().SetActive(false);
        createOnce = hideOwnOnce = false;
        showOnce = nullptr;
    }
    bool createOnce = false;
    bool hideOwnOnce = false;
    engine::SceneObject* showOnce = nullptr;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class TickOrder : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.Load(test::kEmpty)); }
    engine::SceneObject& Add(const std::string& name) {
        engine::SceneObject& object = h.scene().CreateObject(name);
        object.AddComponent<Quiet>();
        object.AddComponent<Recorder>(log, name);
        return object;
    }
    // The names ticked in one frame.
    std::vector<std::string> Frame() {
        log.clear();
        h.Frames(1);
        return log;
    }
    test::EngineHarness h;
    std::vector<std::string> log;
};

TEST_F(TickOrder, FollowsCreationAsObjectsComeGoAndHide) {
    Add("a");
    engine::SceneObject& b = Add("b");
    Add("c");
    using Names = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Names{"a", "b", "c"}));
    b.SetActive(false);
    EXPECT_EQ(Frame(), (Names{"a", "c"})) << "a hidden object does not tick";
    b.SetActive(true);
    b.AddComponent<Recorder>(log, "b2");
    EXPECT_EQ(Frame(), (Names{"a", "b", "b2", "c"})) << "a component added to a ticking object";
    h.scene().Remove(b);
    EXPECT_EQ(Frame(), (Names{"a", "b", "b2", "c"})) << "removal waits for the frame's end";
    Add("d");
    EXPECT_EQ(Frame(), (Names{"a", "c", "d"}));
}

TEST_F(TickOrder, AnObjectShownInATickTicksInTheSameFrameWhenItComesLater) {
    engine::SceneObject& a = Add("a");
    engine::SceneObject& b = Add("b");
    engine::SceneObject& c = Add("c");
    b.SetActive(false);
    c.GetComponent<Recorder>()->showOnce = &a;
    a.SetActive(false);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Names{"c"}));
    b.GetComponent<Recorder>()->showOnce = &c;
    a.GetComponent<Recorder>()->showOnce = &b;
    EXPECT_EQ(Frame(), (Names{"a", "b", "c"}));
}

TEST_F(TickOrder, AnObjectHiddenByItsOwnTickFinishesTheFrame) {
    engine::SceneObject& a = Add("a");
    a.AddComponent<Recorder>(log, "a2");
    engine::SceneObject& hidden = Add("hidden");
    hidden.SetActive(false);
    Add("c");
    Recorder& first = *a.GetComponent<Recorder>();
    first.hideOwnOnce = true;
    first.showOnce = &hidden;  // lists everything anew in the middle of the walk
    using Names = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Names{"a", "a2", "hidden", "c"}));
    EXPECT_EQ(Frame(), (Names{"hidden", "c"}));
}

TEST_F(TickOrder, AnObjectCreatedAsAnotherGoesTicksFromTheNextFrame) {
    Add("a").GetComponent<Recorder>()->createOnce = true;
    engine::SceneObject& b = Add("b");
    Add("c");
    h.scene().Remove(b);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Names{"a", "b", "c"}));
    EXPECT_EQ(Frame(), (Names{"a", "c", "late"}));
}

TEST_F(TickOrder, AnObjectCreatedInATickTicksFromTheNextFrame) {
    Add("a").GetComponent<Recorder>()->createOnce = true;
    Add("b");
    using Names = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_EQ(Frame(), (Names{"a", "b", "late"}));
}

}  // namespace
