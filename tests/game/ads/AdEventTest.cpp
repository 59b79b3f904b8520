// An ad event's handlers: called in subscription order, unsubscribed by token, and free to
// unsubscribe during the call.
#include <gtest/gtest.h>

#include <string>

#include "game/platform/AdEvent.hpp"

namespace {

TEST(AdEvent, CallsInOrderAndForgetsUnsubscribedHandlers) {
    game::AdEvent event;
    std::string calls;
    const auto a = event.Subscribe([&] { calls += "a"; });
    event.Subscribe([&] { calls += "b"; });
    event.Raise();
    event.Unsubscribe(a);
    event.Unsubscribe(a);  // twice does nothing
    event.Unsubscribe(12345);
    event.Raise();
    EXPECT_EQ(calls, "abb");
    EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(AdEvent, AHandlerMayUnsubscribeItselfWhileRaised) {
    game::AdEvent event;
    int calls = 0;
    game::AdEvent::Token self = 0;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
