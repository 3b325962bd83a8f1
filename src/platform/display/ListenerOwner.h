#pragma once
#include <memory>

namespace zen {

// Anything whose member functions are registered as event listeners. The dispatchers hold
// owners weakly: once an owner is destroyed its listeners are never called again, and while
// one of its listeners runs the owner is kept alive when it is held by a shared_ptr.
// Every display object is one; other listening classes derive from it.
class ListenerOwner : public std::enable_shared_from_this<ListenerOwner> {
 public:
  ListenerOwner() : life_(std::make_shared<char>(0)) {}
  ListenerOwner(const ListenerOwner&)
      : std::enable_shared_from_this<ListenerOwner>(), life_(std::make_shared<char>(0)) {}
  ListenerOwner& operator=(const ListenerOwner&) { return *this; }
  virtual ~ListenerOwner() = default;

  // Expires when the owner is destroyed.
  std::weak_ptr<void> lifeToken() const { return life_; }
  // A strong reference when the owner is held by a shared_ptr (else null). `alive` is false
  // when the owner is gone or is being destroyed.
  std::shared_ptr<ListenerOwner> lockForCall(bool& alive);

  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace zen
