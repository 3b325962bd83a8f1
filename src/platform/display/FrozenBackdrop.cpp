#include "platform/display/FrozenBackdrop.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Make.h"

namespace zen {

namespace {

// Calls f(child, before) for every visible sibling of each link from top up to root, with
// before telling whether it is drawn under the link.
template <class F>
void eachSibling(DisplayObject& top, DisplayObjectContainer& root, F f) {
  DisplayObject* link = &top;
  while (link && link != &root) {
    DisplayObjectContainer* p = link->parent();
    if (!p) return;
    bool before = true;
    for (const auto& ch : p->children()) {
      if (ch.get() == link) {
        before = false;
        continue;
      }
      if (ch->visible()) f(ch, before);
    }
    link = p;
  }
}

// The child of root that holds top (top itself when it is one), or null.
DisplayObject* linkUnder(DisplayObject& top, DisplayObjectContainer& root) {
  DisplayObject* link = &top;
  while (link && link->parent() != &root) link = link->parent();
  return link;
}

}  // namespace

FrozenBackdrop::FrozenBackdrop(DisplayObject& top, DisplayObjectContainer& root, int width,
                               int height, uint32_t background) {
  DisplayObject* link = linkUnder(top, root);
  if (!link || width <= 0 || height <= 0) return;
  // The picture is what root shows without top and whatever lies over it.
  std::vector<std::shared_ptr<DisplayObject>> over;
  eachSibling(top, root, [&](const std::shared_ptr<DisplayObject>& ch, bool before) {
    if (!before) over.push_back(ch);
  });
  const bool topShown = top.visible();
  top.setVisible(false);
  for (auto& o : over) o->setVisible(false);
  auto bd = std::make_shared<BitmapData>(width, height, false, 0xFF000000u | background);
  bd->draw(root);
  for (auto& o : over) o->setVisible(true);
  top.setVisible(topShown);

  eachSibling(top, root, [&](const std::shared_ptr<DisplayObject>& ch, bool before) {
    if (!before) return;
    ch->setVisible(false);
    hidden_.push_back(ch);
  });
  picture_ = make<Bitmap>(bd, true);
  root.addChildAt(picture_, root.getChildIndex(link));
}

FrozenBackdrop::~FrozenBackdrop() {
  if (picture_) {
    if (auto* p = picture_->parent()) p->removeChild(picture_.get());
    if (picture_->bitmapData()) picture_->bitmapData()->dispose();
  }
  for (auto& w : hidden_)
    if (auto o = w.lock()) o->setVisible(true);
}

}  // namespace zen
