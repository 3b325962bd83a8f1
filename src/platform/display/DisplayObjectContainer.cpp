/*
 * Maintains the ordered child list and each child's parent pointer, and sends the events that go
 * with joining and leaving. Handlers run in the middle of these changes and may move the same
 * child again, so the code holds strong references and checks the parent again after dispatching.
 * A child is inserted before its ADDED event, but taken out after its REMOVED events.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace zen {

namespace {

void dispatchStageEvent(DisplayObject& o, const char* type) {
  // Children first-to-last after the object itself, each with a strong reference, so a
  // handler may rearrange the subtree.
  o.dispatchEvent(type, false);
  if (DisplayObjectContainer* c = o.asContainer()) {
    std::vector<std::shared_ptr<DisplayObject>> kids = c->children();
    for (auto& k : kids) dispatchStageEvent(*k, type);
  }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children may outlive the container through other references and must not point back to it.
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::addChildAtImpl(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return;
  if (dynamic_cast<Stage*>(child.get())) return;
  // A container cannot become its own descendant.
  if (const DisplayObjectContainer* cc = child->asContainer(); cc && cc->contains(this)) return;
  if (child->parent_ == this) {
    // Moving within the same parent sends no events. The count does not grow, so with three
    // children addChild's index 3 becomes 2.
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  if (child->parent_) return;  // a REMOVED handler put it somewhere else
  // Clamped after the removal above, whose handlers may have changed this list.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  child->dispatchEvent(Event::ADDED, true);
  if (child->parent_ == this && stage()) dispatchStageEvent(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
  if (!child || child->parent_ != this) return nullptr;
  std::shared_ptr<DisplayObject> keep;
  for (auto& c : children_)
    if (c.get() == child) keep = c;
  if (!keep) return nullptr;
  // The parent link is still in place here, so the event can bubble through the old ancestors and
  // stage() still finds the stage.
  keep->dispatchEvent(Event::REMOVED, true);
  if (keep->parent_ == this && stage()) dispatchStageEvent(*keep, Event::REMOVED_FROM_STAGE);
  if (keep->parent_ != this) return keep;  // a handler already moved it
  // Looked up afresh because handlers may have reordered the list.
  auto it = std::find(children_.begin(), children_.end(), keep);
  if (it != children_.end()) children_.erase(it);
  keep->parent_ = nullptr;
  return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[std::size_t(index)].get());
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
  if (children_.empty()) return;
  beginIndex = std::max(beginIndex, 0);
  endIndex = std::min(endIndex, numChildren() - 1);
  if (beginIndex > endIndex) return;
  std::vector<std::shared_ptr<DisplayObject>> doomed(children_.begin() + beginIndex,
                                                     children_.begin() + endIndex + 1);
  // Works from a copy since each removal shifts the list. A child that a handler has already moved
  // elsewhere is ignored by removeChild.
  for (auto& c : doomed) removeChild(c.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[std::size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& n) const {
  for (const auto& c : children_)
    if (c->name() == n) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  auto c = children_[std::size_t(from)];
  children_.erase(children_.begin() + from);
  // The index is the final position: in A, B, C, moving A to 2 leaves B, C after the erase, then
  // gives B, C, A.
  children_.insert(children_.begin() + index, c);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  // An object that is not a child yields -1, which swapChildrenAt rejects.
  swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
  std::swap(children_[std::size_t(a)], children_[std::size_t(b)]);
}

bool DisplayObjectContainer::contains(const DisplayObject* other) const {
  // Walks up from other, so the cost depends on depth rather than subtree size; null gives false.
  for (const DisplayObject* o = other; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

}  // namespace zen
