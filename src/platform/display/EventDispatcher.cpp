/*
 * Keeps each object's listeners as shared records and runs them for events sent to it or bubbling
 * through it. Adding and removing edit the dispatcher's own list; broadcast types are also
 * entered, weakly, in one process-wide list that broadcast() walks without any dispatcher in hand.
 * Both kinds of dispatch copy the matching records first and then run the copy, so handlers may
 * change the lists freely. Records hold raw pointers to owner and dispatcher, so the life token
 * beside each must be tested before the pointer is used.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace zen {

// One registration, owned by its dispatcher's list and, during a dispatch, by the snapshot too. A
// record can therefore outlive its removal, which is why it carries its own removed flag.
struct EventDispatcher::Listener {
  std::string type;
  Key key;
  std::function<void(Event&)> fn;
  ListenerOwner* owner = nullptr;  // null: no owner to watch
  std::weak_ptr<void> ownerLife;
  EventDispatcher* dispatcher = nullptr;
  std::weak_ptr<void> dispatcherLife;
  bool removed = false;
};

namespace {

// Broadcast listeners of every dispatcher in registration order.
std::vector<std::weak_ptr<EventDispatcher::Listener>>& broadcastList() {
  static std::vector<std::weak_ptr<EventDispatcher::Listener>> list;
  return list;
}

// Drops records that are freed, removed or orphaned. remove_if keeps the order of the rest, on
// which the registration order of broadcasts depends.
void pruneBroadcastList() {
  auto& l = broadcastList();
  l.erase(std::remove_if(l.begin(), l.end(),
                         [](const std::weak_ptr<EventDispatcher::Listener>& w) {
                           auto s = w.lock();
                           return !s || s->removed || (s->owner && s->ownerLife.expired());
                         }),
          l.end());
}

// Runs one listener with its owner kept alive; skips it when the owner is gone.
void invoke(EventDispatcher::Listener& l, Event& e) {
  std::shared_ptr<ListenerOwner> keep;
  if (l.owner) {
    if (l.ownerLife.expired()) return;
    bool alive = false;
    // The flag decides, not the pointer: an object not held by a shared_ptr can be alive and still
    // give a null result here.
    keep = l.owner->lockForCall(alive);
    if (!alive) return;
  }
  auto fn = l.fn;  // the listener may remove itself (and its record) while it runs
  fn(e);
}

}  // namespace

bool EventDispatcher::Key::operator==(const Key& o) const {
  if (owner != o.owner || name != o.name) return false;
  // Member and string-keyed listeners differ in whether methodType is set. The types are compared
  // before the bytes because equal bytes mean the same method only within one pointer type.
  if ((methodType == nullptr) != (o.methodType == nullptr)) return false;
  if (methodType && *methodType != *o.methodType) return false;
  return method == o.method;
}

EventDispatcher::~EventDispatcher() {
  // A snapshot may still hold these records; the flag makes it skip them.
  for (auto& l : listeners_) l->removed = true;
}

bool EventDispatcher::isBroadcastType(const std::string& type) {
  return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

void EventDispatcher::pruneDeadOwners() {
  // A record of a destroyed owner must go: a new owner at the same address would otherwise
  // look registered already.
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    if ((*it)->owner && (*it)->ownerLife.expired()) {
      (*it)->removed = true;
      it = listeners_.erase(it);
    } else {
      ++it;
    }
  }
}

void EventDispatcher::addListener(const std::string& type, Key key, ListenerOwner* owner,
                                  std::function<void(Event&)> fn) {
  pruneDeadOwners();
  // A repeated registration keeps the first function and its place in the order; the new fn is
  // dropped.
  if (findListener(type, key)) return;
  auto l = std::make_shared<Listener>();
  l->type = type;
  l->key = std::move(key);
  l->fn = std::move(fn);
  l->owner = owner;
  if (owner) l->ownerLife = owner->lifeToken();
  l->dispatcher = this;
  l->dispatcherLife = lifeToken();
  listeners_.push_back(l);
  if (isBroadcastType(type)) {
    // Pruning at multiples of 64 above 64 (first at 128 entries, then 192) spreads its cost over
    // many additions while keeping dead entries from piling up when nothing is broadcast.
    if (broadcastList().size() > 64 && broadcastList().size() % 64 == 0) pruneBroadcastList();
    broadcastList().push_back(l);
  }
}

void EventDispatcher::removeListener(const std::string& type, const Key& key) {
  pruneDeadOwners();
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->type == type && (*it)->key == key) {
      (*it)->removed = true;
      listeners_.erase(it);
      return;
    }
  }
}

// Being const, this skips records of dead owners instead of erasing them.
bool EventDispatcher::findListener(const std::string& type, const Key& key) const {
  for (const auto& l : listeners_)
    if (l->type == type && l->key == key && !(l->owner && l->ownerLife.expired())) return true;
  return false;
}

void EventDispatcher::addEventListener(const std::string& type, const std::string& key,
                                       std::function<void(Event&)> fn, ListenerOwner* owner) {
  Key k;
  k.owner = owner;
  k.name = key;
  addListener(type, std::move(k), owner, std::move(fn));
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& key,
                                          ListenerOwner* owner) {
  Key k;
  k.owner = owner;
  k.name = key;
  removeListener(type, k);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  for (const auto& l : listeners_)
    if (l->type == type && !(l->owner && l->ownerLife.expired())) return true;
  return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) l->removed = true;
  listeners_.clear();
}

void EventDispatcher::callListeners(Event& e) {
  // Erasing here is harmless to an outer dispatch on the same object, since that one iterates its
  // own snapshot.
  pruneDeadOwners();
  std::vector<std::shared_ptr<Listener>> snapshot;
  for (const auto& l : listeners_)
    if (l->type == e.type()) snapshot.push_back(l);
  for (auto& l : snapshot) {
    if (l->removed) continue;
    invoke(*l, e);
    // Ends this object's remaining listeners. Whether the event goes on to the parent is decided
    // by stopped_ in dispatchEvent.
    if (e.stoppedNow_) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& e) {
  // Clearing the flags lets one Event be dispatched again without inheriting the previous outcome.
  e.stopped_ = e.stoppedNow_ = e.prevented_ = false;
  // The path and strong references to every object on it are taken up front, so handlers
  // may detach or drop any of them.
  std::vector<EventDispatcher*> path;
  std::vector<std::shared_ptr<ListenerOwner>> keep;
  for (EventDispatcher* d = this; d; d = e.bubbles() ? d->eventParent() : nullptr) {
    path.push_back(d);
    bool alive = false;
    if (auto s = d->lockForCall(alive)) keep.push_back(std::move(s));
  }
  // The tokens cover objects for which lockForCall gave no strong reference.
  std::vector<std::weak_ptr<void>> lives;
  for (EventDispatcher* d : path) lives.push_back(d->lifeToken());
  e.target_ = this;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (lives[i].expired()) continue;  // a plain (not shared) object destroyed meanwhile
    e.currentTarget_ = path[i];
    e.phase_ = i == 0 ? Event::AT_TARGET : Event::BUBBLING_PHASE;
    path[i]->callListeners(e);
    if (e.stopped_) break;
  }
  e.currentTarget_ = nullptr;
  e.phase_ = Event::NONE;
  return !e.prevented_;
}

bool EventDispatcher::dispatchEvent(const std::string& type, bool bubbles) {
  Event e(type, bubbles);
  return dispatchEvent(e);
}

// Each listener gets a fresh Event, so stopping one has no effect on the next. There is no
// bubbling, and the handler sees its dispatcher as both target and current target.
void EventDispatcher::broadcast(const std::string& type) {
  pruneBroadcastList();
  std::vector<std::shared_ptr<Listener>> snapshot;
  for (auto& w : broadcastList()) {
    auto l = w.lock();
    if (l && l->type == type) snapshot.push_back(std::move(l));
  }
  for (auto& l : snapshot) {
    // An earlier handler in this same broadcast may have removed the listener or destroyed its
    // dispatcher, so both are tested just before the call.
    if (l->removed || l->dispatcherLife.expired()) continue;
    bool alive = false;
    auto keep = l->dispatcher->lockForCall(alive);
    if (!alive) continue;
    Event e(type);
    e.target_ = e.currentTarget_ = l->dispatcher;
    e.phase_ = Event::AT_TARGET;
    invoke(*l, e);
  }
}

std::size_t EventDispatcher::broadcastListenerCount(const std::string& type) {
  pruneBroadcastList();
  std::size_t n = 0;
  for (auto& w : broadcastList()) {
    auto l = w.lock();
    if (l && l->type == type) ++n;
  }
  return n;
}

}  // namespace zen
