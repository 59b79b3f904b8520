#pragma once
// One event of the ad SDK (loaded, opening, closed): a handler is subscribed with a
// handle that takes it off when the handle goes, and handlers are called in subscription
// order when the event is raised. A handle may outlive its event.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.hpp"

namespace game {

class AdEvent {
  public:
    using Handler = std::function<void()>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    [[nodiscard]] engine::Subscription Subscribe(Handler handler);
    // Calls the handlers subscribed at this moment that are still subscribed at their
    // turn; a handler may take off any of them, itself included.
    void Raise();
    std::size_t subscriberCount() const { return handlers_->entries.size(); }

  private:
    struct Handlers {
        std::vector<std::pair<int, Handler>> entries;
        int next = 1;
        bool Has(int token) const;
    };

    // Shared with the handles, which reach it only while the event lives.
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace game
