#include "game/platform/AdEvent.hpp"

#include <algorithm>

namespace game {

engine::Subscription AdEvent::Subscribe(Handler handler) {
    const int token = handlers_->next++;
    handlers_->entries.emplace_back(token, std::move(handler));
    return engine::Subscription([handlers = std::weak_ptr<Handlers>(handlers_), token] {
        if (auto live = handlers.lock()) {
            std::erase_if(live->entries,
                          [token](const auto& entry) { return entry.first == token; });
        }
    });
}

bool AdEvent::Handlers::Has(int token) const {
    return std::any_of(entries.begin(), entries.end(),
                       [token](const auto& entry) { return entry.first == token; });
}

void AdEvent::Raise() {
    // Copies: a handler that takes itself off keeps running to its end, and one that ends
    // the ad that raised this leaves the list alive for the rest of the round.
    const std::shared_ptr<const Handlers> live = handlers_;
    const auto round = live->entries;
    for (const auto& [token, handler] : round) {
        if (live->Has(token)) handler();
    }
}

}  // namespace game
