/*
 * Stops the shared rectangle, then leaves the close function to DelayFunc instead of calling it
 * directly.
 */
#include "services/AdOverlay.h"

#include "core/DelayFunc.h"
#include "services/Ad300250.h"

namespace zen {

void AdOverlay::start(std::function<void()> closeFunc) {
  if (ad300250_) ad300250_->stop();
  DelayFunc::start(0, [f = std::move(closeFunc)] {
    if (f) f();
  });
}

}  // namespace zen
