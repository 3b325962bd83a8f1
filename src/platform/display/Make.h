#pragma once
#include <memory>
#include <utility>

namespace zen {

// The one way display objects (and other shared parts) are created.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace zen
