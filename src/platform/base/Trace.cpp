/*
 * Sends each line to the first taker that applies: the calling thread's innermost Hold, then the
 * sink, then stderr if echo is on.
 */
#include "platform/base/Trace.h"

#include <cstdio>

namespace zen {
namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
bool& echo() {
  static bool on = true;
  return on;
}
thread_local Trace::Hold* held = nullptr;
}  // namespace

// Holds nest as a per-thread stack linked through outer_, so each must end on the thread that made
// it, innermost first.
Trace::Hold::Hold() : outer_(held) { held = this; }
Trace::Hold::~Hold() { held = outer_; }

void Trace::line(std::string_view text) {
  if (held) {
    held->lines_.emplace_back(text);
    return;
  }
  if (sink()) {
    sink()(std::string(text));
    return;
  }
  if (!echo()) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

void Trace::setEcho(bool on) { echo() = on; }

void Trace::setSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace zen
