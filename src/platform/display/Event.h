#pragma once
#include <memory>
#include <string>

namespace zen {

class EventDispatcher;
class ListenerOwner;

// An event travelling through the display tree. Listeners receive it by reference; the
// dispatcher sets target, currentTarget and phase as it goes.
class Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* RESIZE = "resize";

  enum Phase { NONE = 0, CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  // The object the event was dispatched to, and the one whose listeners run now. Both are
  // kept alive by the dispatcher until the dispatch ends.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  // The target as a concrete type, or null.
  template <class T>
  T* targetAs() const {
    return dynamic_cast<T*>(target_);
  }
  template <class T>
  T* currentTargetAs() const {
    return dynamic_cast<T*>(currentTarget_);
  }
  int eventPhase() const { return phase_; }

  // The remaining objects of the path get no call; the current object's listeners finish.
  void stopPropagation() { stopped_ = true; }
  // Not even the current object's remaining listeners are called.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  void preventDefault() {
    if (cancelable_) prevented_ = true;
  }
  bool isDefaultPrevented() const { return prevented_; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedNow_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_ = false;
  bool cancelable_ = false;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
  int phase_ = NONE;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace zen
