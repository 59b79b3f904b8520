#include "server/RateLimiter.hpp"

#include <algorithm>

namespace services {

double RateLimiter::Level(const Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    return std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    if (buckets_.size() > kForgetAbove) ForgetFullBuckets(now);
    const auto [entry, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = entry->second;
    bucket.tokens = Level(bucket, now);
    bucket.filled = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) { return Level(entry.second, now) >= burst_; });
}

}  // namespace services
