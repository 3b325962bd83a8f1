/*
 * Counts frame ticks and then calls a stored function once. Until that tick the stage, or a static
 * set when there is no stage, owns the object, so callers may drop the returned pointer.
 */
#include "core/DelayFunc.h"

#include <set>

#include "core/Zenfall.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {
// Delays started before the app has a stage keep themselves here until they run.
std::set<std::shared_ptr<DelayFunc>>& offStage() {
  static std::set<std::shared_ptr<DelayFunc>> s;
  return s;
}
}  // namespace

std::shared_ptr<DelayFunc> DelayFunc::start(int32_t delaytime, std::function<void()> func) {
  auto d = make<DelayFunc>(delaytime, std::move(func));
  if (Zenfall::st) Zenfall::st->addChild(d);
  else offStage().insert(d);
  return d;
}

DelayFunc::DelayFunc(int32_t delaytime, std::function<void()> func)
    : delaytime_(delaytime), func_(std::move(func)) {
  addEventListener(Event::ENTER_FRAME, this, &DelayFunc::EEF);
}

DelayFunc::~DelayFunc() = default;

void DelayFunc::EEF(Event&) {
  ++count_;
  // A delaytime of 2 returns at counts 1 and 2 and runs at 3; zero or less runs on the first tick.
  if (count_ <= delaytime_) return;
  removeEventListener(Event::ENTER_FRAME, this, &DelayFunc::EEF);
  // Leaving the stage and the set may drop the last owners, so this reference keeps the object
  // alive until the function has returned.
  auto keep = std::static_pointer_cast<DelayFunc>(self());
  auto f = std::move(func_);
  if (auto* p = parent()) p->removeChild(this);
  offStage().erase(keep);
  if (f) f();
}

}  // namespace zen
