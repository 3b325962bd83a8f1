#include "platform/display/ListenerOwner.h"

namespace zen {

std::shared_ptr<ListenerOwner> ListenerOwner::lockForCall(bool& alive) {
  std::weak_ptr<ListenerOwner> w = weak_from_this();
  std::weak_ptr<ListenerOwner> none;
  bool managed = w.owner_before(none) || none.owner_before(w);
  if (!managed) {
    alive = true;  // a plain object: the caller has checked lifeToken()
    return nullptr;
  }
  std::shared_ptr<ListenerOwner> s = w.lock();
  alive = s != nullptr;  // expired while its destructor runs
  return s;
}

}  // namespace zen
