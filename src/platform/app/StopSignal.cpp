#include "platform/app/StopSignal.h"

#include <unistd.h>

#include <atomic>

namespace zen {
namespace {

// Any thread may take the signal, and the frame thread reads it: a lock-free atomic, which a
// handler may also touch.
std::atomic<bool> raisedFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onSignal(int sig) {
  if (raisedFlag) {
    // Asked twice: whoever asks again wants it gone now.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  raisedFlag = true;
}

}  // namespace

StopSignal::StopSignal() {
  raisedFlag = false;
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, &oldTerm_);
  ::sigaction(SIGINT, &sa, &oldInt_);
}

StopSignal::~StopSignal() {
  ::sigaction(SIGTERM, &oldTerm_, nullptr);
  ::sigaction(SIGINT, &oldInt_, nullptr);
  raisedFlag = false;
}

bool StopSignal::raised() { return raisedFlag; }

}  // namespace zen
