#include "platform/app/StopSignal.h"

#include <unistd.h>

namespace zen {
namespace {

volatile sig_atomic_t raisedFlag = 0;

void onSignal(int sig) {
  if (raisedFlag) {
    // Asked twice: whoever asks again wants it gone now.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  raisedFlag = 1;
}

}  // namespace

StopSignal::StopSignal() {
  raisedFlag = 0;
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
  raisedFlag = 0;
}

bool StopSignal::raised() { return raisedFlag != 0; }

}  // namespace zen
