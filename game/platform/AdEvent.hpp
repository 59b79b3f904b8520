#pragma once
// One event of the ad SDK (loaded, opening, closed): handlers subscribe and get a token
// back, unsubscribe with that token, and are called in subscription order when the event
// is raised. Unsubscribing a token that is no longer there does nothing.
#include <functional>
#include <utility>
#include <vector>

namespace game {

class AdEvent {
  public:
    using Handler = std::function<void()>;
    using Token = int;

    Token Subscribe(Handler handler);
    void Unsubscribe(Token token);
    // Calls the handlers subscribed at this moment; a handler may unsubscribe any of them.
    void Raise();
    std::size_t subscriberCount() const { return handlers_.size(); }

  private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 1;
};

}  // namespace game
