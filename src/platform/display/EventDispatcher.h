#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/ListenerOwner.h"

namespace zen {

// Registers listeners and dispatches events to them, bubbling through eventParent().
//
// A listener's identity is its owner and its member function, so registering twice is one
// registration and removing needs no stored handle:
//   addEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
//   removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
// The handler takes Event& or any subclass (MouseEvent& ...); an event of another class is
// not passed to it. Non-member listeners use std::function with an explicit key.
//
// During a dispatch the list of listeners of each object is fixed when that object's turn
// starts (a listener added meanwhile waits for the next event; one removed meanwhile is not
// called), and the bubbling path is fixed when the dispatch starts.
//
// ENTER_FRAME, ACTIVATE and DEACTIVATE are broadcasts: broadcast() calls every registered
// listener of that type on every live dispatcher, in the order of registration.
class EventDispatcher : public ListenerOwner {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher() override;

  template <class O, class C, class E>
  void addEventListener(const std::string& type, O* owner, void (C::*method)(E&)) {
    static_assert(std::is_base_of_v<ListenerOwner, O>,
                  "listener owners derive from ListenerOwner (display objects do)");
    static_assert(std::is_convertible_v<O*, C*>, "the method must belong to the owner");
    static_assert(std::is_base_of_v<Event, E>, "handlers take an Event or a subclass");
    C* self = owner;
    addListener(type, makeKey(owner, method), owner, [self, method](Event& e) {
      if constexpr (std::is_same_v<E, Event>) {
        (self->*method)(e);
      } else if (E* ev = dynamic_cast<E*>(&e)) {
        (self->*method)(*ev);
      }
    });
  }

  template <class O, class C, class E>
  void removeEventListener(const std::string& type, O* owner, void (C::*method)(E&)) {
    removeListener(type, makeKey(owner, method));
  }

  template <class O, class C, class E>
  bool hasListener(const std::string& type, O* owner, void (C::*method)(E&)) const {
    return findListener(type, makeKey(owner, method));
  }

  // Non-member listeners, identified by key. With an owner, they stop when it is destroyed.
  // The function is kept by the dispatcher: capture plain or weak pointers, never a
  // shared_ptr to an object that holds this dispatcher, or neither is ever freed.
  void addEventListener(const std::string& type, const std::string& key,
                        std::function<void(Event&)> fn, ListenerOwner* owner = nullptr);
  void removeEventListener(const std::string& type, const std::string& key,
                           ListenerOwner* owner = nullptr);

  bool hasEventListener(const std::string& type) const;
  // This object or one on its bubbling path listens for type.
  bool willTrigger(const std::string& type) const;
  void removeAllEventListeners();

  // Sends e to this object's listeners and, when it bubbles, up the eventParent() chain.
  // Returns false when a listener prevented its default.
  bool dispatchEvent(Event& e);
  bool dispatchEvent(const std::string& type, bool bubbles = false);

  static bool isBroadcastType(const std::string& type);
  // One frame's ENTER_FRAME, or ACTIVATE / DEACTIVATE.
  static void broadcast(const std::string& type);
  // Listeners of a broadcast type currently registered anywhere (for tests and tools).
  static std::size_t broadcastListenerCount(const std::string& type);

  // Listener identity (public for the implementation's tables).
  struct Key {
    const void* owner = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 32> method{};
    std::string name;
    bool operator==(const Key& o) const;
  };
  struct Listener;

 protected:
  // The next object of the bubbling path (the display parent).
  virtual EventDispatcher* eventParent() const { return nullptr; }

 private:
  template <class O, class M>
  static Key makeKey(O* owner, M method) {
    static_assert(sizeof(M) <= 32, "member function pointer too large");
    Key k;
    k.owner = static_cast<const ListenerOwner*>(owner);
    k.methodType = &typeid(M);
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
  }
  void addListener(const std::string& type, Key key, ListenerOwner* owner,
                   std::function<void(Event&)> fn);
  void removeListener(const std::string& type, const Key& key);
  bool findListener(const std::string& type, const Key& key) const;
  void pruneDeadOwners();
  // Calls this object's listeners of e.type() as the current target.
  void callListeners(Event& e);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace zen
