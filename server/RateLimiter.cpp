/*
 * Limits requests with token buckets that are topped up from the elapsed time when looked at, so
 * no timer runs.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace zen::server {

double RateLimiter::refilled(const Bucket& b, double now) const {
  // A clock that stepped back refills nothing rather than draining the bucket.
  double elapsed = std::max(0.0, now - b.at);
  // With perMinute_ 600, three seconds add 30 tokens.
  return std::min<double>(perMinute_, b.tokens + elapsed * perMinute_ / 60.0);
}

bool RateLimiter::allow(const std::string& address, double nowSeconds) {
  if (perMinute_ <= 0) return true;
  std::lock_guard<std::mutex> lock(mutex_);
  // A full bucket behaves like a new one, so forgetting it changes no answer.
  if (buckets_.size() > kForgetAbove)
    std::erase_if(buckets_, [&](const auto& kv) { return refilled(kv.second, nowSeconds) >= perMinute_; });
  auto [it, fresh] = buckets_.try_emplace(address, Bucket{static_cast<double>(perMinute_), nowSeconds});
  Bucket& b = it->second;
  b.tokens = refilled(b, nowSeconds);
  // Keeping the later time stops a clock that stepped back from crediting the same seconds twice.
  b.at = std::max(b.at, nowSeconds);
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

size_t RateLimiter::trackedAddresses() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return buckets_.size();
}

}  // namespace zen::server
