// An ad event's handlers: called in subscription order, taken off when their handle goes,
// and free to take any handler off during the call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/platform/AdEvent.hpp"

namespace {

TEST(AdEvent, CallsInOrderAndForgetsHandlersWhoseHandleWent) {
    game::AdEvent event;
    std::string calls;
    auto a = event.Subscribe([&] { calls += "a"; });
    const auto b = event.Subscribe([&] { calls += "b"; });
    {
        const auto c = event.Subscribe([&] { calls += "c"; });
        event.Raise();
    }
    a.Reset();
    a.Reset();  // twice does nothing
    event.Raise();
    EXPECT_EQ(calls, "abcb");
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(AdEvent, AMovedHandleKeepsTheHandlerAndAReplacedOneEndsIt) {
    game::AdEvent event;
    std::string calls;
    engine::Subscription kept = event.Subscribe([&] { calls += "a"; });
    engine::Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.active());
    event.Raise();
    moved = event.Subscribe([&] { calls += "b"; });
    event.Raise();
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(AdEvent, AHandlerMayTakeItselfOffWhileRaised) {
    game::AdEvent event;
    int calls = 0;
    engine::Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(AdEvent, AHandlerTakenOffByAnEarlierOneInTheSameRoundIsNotCalled) {
    // The earlier handler may have destroyed the later one's owner.
    game::AdEvent event;
    auto later = std::make_unique<engine::Subscription>();
    int laterCalls = 0;
    const auto first = event.Subscribe([&] { later.reset(); });
    *later = event.Subscribe([&] { ++laterCalls; });
    event.Raise();
    EXPECT_EQ(laterCalls, 0);
}

TEST(AdEvent, AHandleMayOutliveItsEventAndAnEventItsHandlersOwner) {
    engine::Subscription outliving;
    {
        game::AdEvent event;
        outliving = event.Subscribe([] {});
    }
    outliving.Reset();  // the event is gone: nothing to take off, and no harm
    auto event = std::make_unique<game::AdEvent>();
    int calls = 0;
    const auto handle = event->Subscribe([&] {
        ++calls;
        event.reset();  // a handler may end the ad that raised it
    });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
