#pragma once
// Token buckets by key (an address, a player): each holds up to `burst` requests and fills
// at `perSecond`. Time is handed in, so tests step it. Safe to call from many threads.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace services {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    // True when `key` may make one more request at `now`, which it then spends.
    bool Allow(const std::string& key, Clock::time_point now);

  private:
    struct Bucket {
        double tokens = 0.0;
        Clock::time_point filled;
    };
    // Full buckets are forgotten once there are many, so the table cannot grow without end.
    void ForgetFullBuckets(Clock::time_point now);
    double Level(const Bucket& bucket, Clock::time_point now) const;

    static constexpr std::size_t kForgetAbove = 100000;

    const double perSecond_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace services
