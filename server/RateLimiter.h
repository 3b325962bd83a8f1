#pragma once
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace zen::server {

// A bucket of requests per address: full at perMinute, refilled at perMinute a minute, one
// taken per request. A burst of perMinute passes; a steady flood gets perMinute a minute.
class RateLimiter {
 public:
  // 0 lets everything through.
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

  // Takes one request from the address's bucket; false when it is empty. Thread-safe.
  bool allow(const std::string& address, double nowSeconds);

  // Buckets kept; full ones are forgotten once there are many, so memory stays bounded.
  size_t trackedAddresses() const;
  static constexpr size_t kForgetAbove = 4096;

 private:
  struct Bucket {
    double tokens;
    double at;
  };
  double refilled(const Bucket& b, double now) const;
  int perMinute_;
  mutable std::mutex mutex_;
  std::map<std::string, Bucket> buckets_;
};

}  // namespace zen::server
