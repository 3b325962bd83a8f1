#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zen {

// A display object with children, drawn in index order (last on top).
// Adding a child that has a parent moves it; removing what is not a child does nothing and
// returns null. ADDED / REMOVED go to the child (bubbling), ADDED_TO_STAGE /
// REMOVED_FROM_STAGE to it and every descendant when it joins or leaves a stage.
class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    addChildAtImpl(child, numChildren());
    return child;
  }
  template <class T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    addChildAtImpl(child, index);
    return child;
  }
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
  template <class T>
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<T>& child) {
    return removeChild(static_cast<const DisplayObject*>(child.get()));
  }
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  // Removes children beginIndex..endIndex inclusive (default: all).
  void removeChildren(int beginIndex = 0, int endIndex = 0x7fffffff);

  int numChildren() const { return int(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> getChildByNameAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildrenAt(int a, int b);
  // True for this object itself and for any descendant.
  bool contains(const DisplayObject* other) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  const DisplayObjectContainer* asContainer() const override { return this; }
  DisplayObjectContainer* asContainer() override { return this; }

 protected:
  void addChildAtImpl(std::shared_ptr<DisplayObject> child, int index);

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace zen
