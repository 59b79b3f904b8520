#include "game/platform/AdEvent.hpp"

#include <algorithm>

namespace game {

AdEvent::Token AdEvent::Subscribe(Handler handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
}

void AdEvent::Unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void AdEvent::Raise() {
    // A copy: handlers often unsubscribe themselves, and may end the ad that raised this.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) handler();
}

}  // namespace game
