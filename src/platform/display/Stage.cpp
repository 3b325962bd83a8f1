/*
 * Drives the frame cycle and turns raw pointer positions into mouse events. A pointer call stores
 * the position, finds the target with hitTarget(), lets updateOver() send the out and over events,
 * and then dispatches its own event. Handlers can destroy objects at any of these steps, so each
 * remembered target is a plain pointer paired with a life token that is checked before use. The
 * press target is kept from pointerDown() to pointerUp() to decide on a click.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zen {

Stage::Stage(int width, int height) : width_(width), height_(height) {}

Stage::~Stage() = default;

void Stage::setSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void Stage::tick() {
  ++frames_;
  MovieClip::advanceAll();
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  MovieClip::constructAll();
}

void Stage::activate() {
  active_ = true;
  EventDispatcher::broadcast(Event::ACTIVATE);
}

void Stage::deactivate() {
  active_ = false;
  EventDispatcher::broadcast(Event::DEACTIVATE);
}

namespace {

// What lies under a point: nothing, content that takes no events itself (a Shape, a
// Bitmap: its container claims it), or an interactive target.
struct Hit {
  bool hit = false;
  InteractiveObject* target = nullptr;
};

// Searches one subtree, topmost child first. The matrix is carried down from the parents, so each
// object can bring the global point into its own coordinates. A hit without a target tells the
// calling container to claim it.
Hit findTarget(DisplayObject& o, Point global, const Matrix& parentToGlobal) {
  if (!o.visible() || o.isMask()) return {};
  Matrix m = o.matrix() * parentToGlobal;
  Matrix inv = m;
  // An object squashed to zero width or height has no inverse and can't be hit, nor can its
  // children.
  if (!inv.invert()) return {};
  Point local = inv.transformPoint(global);
  if (const auto& sr = o.scrollRect()) {
    // The view window starts at the object's origin, so the test comes before the scroll offset is
    // added. With sr->x = 100, a point at local x = 20 is inside a window wider than 20 and then
    // refers to content at x = 120.
    if (!Rect{0, 0, sr->width, sr->height}.contains(local)) return {};
    Matrix s;
    s.tx = -sr->x;
    s.ty = -sr->y;
    // Children get the scroll shift before this object's own transform, matching the change made
    // to local.
    m = s * m;
    local.x += sr->x;
    local.y += sr->y;
  }
  if (const auto& mk = o.mask()) {
    // The mask is tested with the global point, as it may sit elsewhere in the tree.
    if (!mk->hitTestPoint(global.x, global.y, true)) return {};
  }
  auto* io = dynamic_cast<InteractiveObject*>(&o);
  if (DisplayObjectContainer* c = o.asContainer()) {
    std::vector<std::shared_ptr<DisplayObject>> kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Hit h = findTarget(**it, global, m);
      if (!h.hit) continue;
      // With mouseChildren off the container takes its children's hits.
      if (!c->mouseChildren()) {
        if (c->mouseEnabled()) return {true, c};
        // With both flags off this child's hit is dropped and the search goes on to the siblings
        // below it.
        continue;
      }
      if (h.target) return h;
      if (c->mouseEnabled()) return {true, c};
      // A disabled container lets its plain content's hits through to what lies below.
    }
  }
  // The object's own content lies beneath its children, so it is tried only after none of them
  // settled the hit.
  if (o.hitTestContent(local, true)) {
    if (!io) return {true, nullptr};
    if (io->mouseEnabled()) return {true, io};
  }
  return {};
}

}  // namespace

InteractiveObject* Stage::hitTarget(double stageX, double stageY) {
  Point g{stageX, stageY};
  std::vector<std::shared_ptr<DisplayObject>> kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Hit h = findTarget(**it, g, Matrix{});
    if (h.target) return h.target;
    // Plain content directly on the stage still blocks what lies under it, and the stage becomes
    // the target.
    if (h.hit) return this;
  }
  return this;
}

void Stage::dispatchMouse(InteractiveObject* target, const char* type, bool bubbles) {
  if (!target) return;
  MouseEvent e(type, bubbles, mouseX_, mouseY_, down_);
  // Worked out for each dispatch, since an earlier handler may have moved the target.
  Point l = target->globalToLocal({mouseX_, mouseY_});
  e.localX = l.x;
  e.localY = l.y;
  target->dispatchEvent(e);
}

void Stage::updateOver(InteractiveObject* target) {
  // The token is checked before the pointers are compared: a new object could have the address of
  // a destroyed one.
  InteractiveObject* old = overLife_.expired() ? nullptr : over_;
  if (old == target) return;
  // Stored before any event goes out, so a handler that causes another pointer call compares
  // against the new target.
  over_ = target;
  overLife_ = target ? target->lifeToken() : std::weak_ptr<void>();
  // Ancestor chains, innermost first, each object kept alive through the handlers.
  std::vector<std::shared_ptr<ListenerOwner>> keep;
  auto chain = [&keep](DisplayObject* o) {
    std::vector<DisplayObject*> v;
    // The stage is always under the pointer: it neither rolls over nor out.
    for (; o && !dynamic_cast<Stage*>(o); o = o->parent()) {
      v.push_back(o);
      if (auto s = o->weak_from_this().lock()) keep.push_back(std::move(s));
    }
    return v;
  };
  std::vector<DisplayObject*> oldChain = chain(old);
  std::vector<DisplayObject*> newChain = chain(target);
  auto inChain = [](const std::vector<DisplayObject*>& v, DisplayObject* o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  if (old) dispatchMouse(old, MouseEvent::MOUSE_OUT, true);
  // Shared ancestors get no roll events. Moving from B to C, both inside A, sends ROLL_OUT to B
  // and ROLL_OVER to C, while A hears neither because the pointer never left it.
  for (DisplayObject* o : oldChain) {
    if (inChain(newChain, o)) break;
    if (auto* io = dynamic_cast<InteractiveObject*>(o)) dispatchMouse(io, MouseEvent::ROLL_OUT, false);
  }
  if (target) dispatchMouse(target, MouseEvent::MOUSE_OVER, true);
  std::vector<InteractiveObject*> entering;
  for (DisplayObject* o : newChain) {
    if (inChain(oldChain, o)) break;
    if (auto* io = dynamic_cast<InteractiveObject*>(o)) entering.push_back(io);
  }
  // Entering runs from the outermost object inwards, the reverse of leaving.
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    dispatchMouse(*it, MouseEvent::ROLL_OVER, false);
}

void Stage::pointerDown(double stageX, double stageY) {
  mouseX_ = stageX;
  mouseY_ = stageY;
  down_ = true;
  auto keep = weak_from_this().lock();
  InteractiveObject* t = hitTarget(stageX, stageY);
  // Keeps a shared target alive through the handlers. One not held by a shared_ptr gives null
  // here, so the life token is checked as well.
  auto keepT = t->weak_from_this().lock();
  std::weak_ptr<void> life = t->lifeToken();
  updateOver(t);
  if (life.expired()) return;
  // Recorded before MOUSE_DOWN is sent, so a pointerUp() made from a handler already finds the
  // press.
  downTarget_ = t;
  downLife_ = life;
  dispatchMouse(t, MouseEvent::MOUSE_DOWN, true);
}

void Stage::pointerMove(double stageX, double stageY) {
  mouseX_ = stageX;
  mouseY_ = stageY;
  auto keep = weak_from_this().lock();
  InteractiveObject* t = hitTarget(stageX, stageY);
  auto keepT = t->weak_from_this().lock();
  std::weak_ptr<void> life = t->lifeToken();
  updateOver(t);
  if (!life.expired()) dispatchMouse(t, MouseEvent::MOUSE_MOVE, true);
}

void Stage::pointerUp(double stageX, double stageY) {
  mouseX_ = stageX;
  mouseY_ = stageY;
  down_ = false;
  auto keep = weak_from_this().lock();
  InteractiveObject* t = hitTarget(stageX, stageY);
  auto keepT = t->weak_from_this().lock();
  std::weak_ptr<void> life = t->lifeToken();
  // Decided before any handler runs, and the press is then cleared, so one press can give at most
  // one click.
  bool sameAsDown = !downLife_.expired() && downTarget_ == t;
  downTarget_ = nullptr;
  downLife_.reset();
  updateOver(t);
  if (life.expired()) return;
  dispatchMouse(t, MouseEvent::MOUSE_UP, true);
  // A click needs the press and release on one object that is still on this stage.
  if (sameAsDown && !life.expired() && t->stage() == this)
    dispatchMouse(t, MouseEvent::CLICK, true);
}

InteractiveObject* Stage::focus() const { return focusLife_.expired() ? nullptr : focus_; }

void Stage::setFocus(InteractiveObject* o) {
  focus_ = o;
  focusLife_ = o ? o->lifeToken() : std::weak_ptr<void>();
}

}  // namespace zen
