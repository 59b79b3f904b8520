#pragma once
// One handler's place on an event, held by whoever subscribed it: the handler is taken off
// when the handle is destroyed, reset or given another subscription, so no handler
// outlives what it calls. An empty handle (default-made or moved from) ends nothing.
#include <functional>
#include <utility>

namespace engine {

class Subscription {
  public:
    Subscription() = default;
    // `end` takes the handler off; it is called once at most.
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Takes the handler off now.
    void Reset() {
        if (auto end = std::exchange(end_, nullptr)) end();
    }
    bool active() const { return end_ != nullptr; }

  private:
    std::function<void()> end_;
};

}  // namespace engine
