#pragma once
#include <unistd.h>

#include <functional>
#include <future>
#include <utility>

namespace zen {

// Work started on a thread of its own for a later frame, which takes the result (waiting for
// it if need be). A process forked meanwhile (tests kill a forked game) has none of its
// parent's threads: there the work is done when it is taken, and the parent's is let be.
template <class T>
class Ahead {
 public:
  Ahead() = default;
  Ahead(const Ahead&) = delete;
  Ahead& operator=(const Ahead&) = delete;
  ~Ahead() { forgetIfForked(); }

  // Nothing when work is already under way.
  void start(std::function<T()> make) {
    forgetIfForked();
    if (future_.valid()) return;
    pid_ = ::getpid();
    // The work is held by the future alone, so what it captured goes with its result.
    future_ = std::async(std::launch::async, std::move(make));
  }
  bool pending() {
    forgetIfForked();
    return future_.valid();
  }
  // The result; the work is done here when none was started (or only in a parent process).
  T take(const std::function<T()>& orMake) {
    forgetIfForked();
    if (!future_.valid()) return orMake();
    return future_.get();
  }

 private:
  void forgetIfForked() {
    if (!future_.valid() || pid_ == ::getpid()) return;
    // Its thread is not in this process: waiting on it would be for ever.
    new std::future<T>(std::move(future_));
  }
  std::future<T> future_;
  pid_t pid_ = 0;
};

}  // namespace zen
