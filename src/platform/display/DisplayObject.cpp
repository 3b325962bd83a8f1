/*
 * Keeps one node's placement, colour and mask links, and answers bounds and hit questions for the
 * subtree below it. The geometry code reads the matrix; scale and rotation are kept beside it, and
 * setting either side updates the other. Bounds are gathered from the children in local space,
 * then carried to the stage by concatenatedMatrix. Shape hit tests go the other way, taking a
 * stage point into local space through inverse matrices. A mask link is stored at both ends, which
 * have to change together.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace zen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The back pointer does not own this object, so it has to be cleared or the mask would keep a
  // dangling pointer.
  if (mask_) mask_->maskedBy_ = nullptr;
  // A parent holds children by shared_ptr, so a child is never destroyed while attached;
  // a masked object may still point here.
  if (maskedBy_ && maskedBy_->mask_.get() == this) maskedBy_->mask_.reset();
}

// Rewrites the four linear terms and leaves the position in tx and ty alone. Skew brought in by
// setMatrix is lost here, since scale and rotation cannot express it.
void DisplayObject::composeMatrix() {
  double r = rotation_ * kPi / 180;
  double cs = std::cos(r), sn = std::sin(r);
  if (rotation_ == 0) cs = 1, sn = 0;
  matrix_.a = cs * scaleX_;
  matrix_.b = sn * scaleX_;
  matrix_.c = -sn * scaleY_;
  matrix_.d = cs * scaleY_;
}

void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  composeMatrix();
}

void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  composeMatrix();
}

void DisplayObject::setRotation(double degrees) {
  if (!std::isfinite(degrees)) return;
  // Folds the angle into -180..180: 270 becomes -90, and 540 becomes 180.
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  rotation_ = d;
  composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& m) {
  matrix_ = m;
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
  // A negative determinant means the matrix mirrors, and the flip is booked on the y scale. A
  // matrix with a = -1, d = 1 therefore reads back as scaleX 1, scaleY -1, rotation 180, which
  // composes to the same matrix.
  if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
  rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180 / kPi;
}

double DisplayObject::width() const {
  return matrix_.transformRect(localBounds(true)).width;
}

double DisplayObject::height() const {
  return matrix_.transformRect(localBounds(true)).height;
}

void DisplayObject::setWidth(double w) {
  Rect lb = localBounds(true);
  if (!(lb.width > 0) || !std::isfinite(w)) return;
  double cur = matrix_.transformRect(lb).width;
  // Scales in proportion to the present size: an unrotated object 50 wide at scale 2 shows 100, so
  // asking for 25 gives scale 0.5. At zero present width there is no ratio to use, and the scale
  // comes from the local width instead.
  if (cur > 0) {
    setScaleX(scaleX_ * w / cur);
  } else {
    setScaleX(w / lb.width);
  }
}

void DisplayObject::setHeight(double h) {
  Rect lb = localBounds(true);
  if (!(lb.height > 0) || !std::isfinite(h)) return;
  double cur = matrix_.transformRect(lb).height;
  if (cur > 0) {
    setScaleY(scaleY_ * h / cur);
  } else {
    setScaleY(h / lb.height);
  }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  if (m.get() == this) return;
  if (mask_) mask_->maskedBy_ = nullptr;
  mask_ = std::move(m);
  if (mask_) {
    // A mask serves one object at a time, so its former user loses it. The reference held in mask_
    // keeps the mask alive through that reset.
    if (mask_->maskedBy_ && mask_->maskedBy_ != this) mask_->maskedBy_->mask_.reset();
    mask_->maskedBy_ = this;
  }
}

DisplayObject* DisplayObject::root() {
  DisplayObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

Stage* DisplayObject::stage() const {
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (dynamic_cast<const Stage*>(p)) break;  // the stage's own transform is not used
    // The inner matrix stands on the left because a point passes through it before the parent's.
    m = m * p->matrix_;
  }
  return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform ct = colorTransform_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    ColorTransform outer = p->colorTransform_;
    outer.concat(ct);
    ct = outer;
  }
  return ct;
}

Rect DisplayObject::contentBounds(bool withStrokes) const {
  Rect r;
  if (const Graphics* g = drawnGraphics()) r = g->bounds(withStrokes);
  if (const CustomContent* c = customContent()) r = r.unionWith(c->contentBounds());
  return r;
}

bool DisplayObject::hitTestContent(Point local, bool shapeFlag) const {
  if (const Graphics* g = drawnGraphics()) {
    if (shapeFlag ? g->hitTest(local) : g->bounds(true).contains(local)) return true;
  }
  if (const CustomContent* c = customContent()) {
    if (shapeFlag ? c->hitTestContent(local) : c->contentBounds().contains(local)) return true;
  }
  return false;
}

Rect DisplayObject::localBounds(bool withStrokes) const {
  Rect r = contentBounds(withStrokes);
  if (const DisplayObjectContainer* c = asContainer()) {
    for (const auto& ch : c->children()) {
      Rect cb = ch->localBounds(withStrokes);
      // An empty child is skipped so that its position alone cannot stretch the bounds.
      if (cb.isEmpty()) continue;
      r = r.unionWith(ch->matrix_.transformRect(cb));
    }
  }
  if (scrollRect_) {
    // Content at (sx, sy) shows at the origin, cut to the rectangle's size.
    r.x -= scrollRect_->x;
    // With content from x = 0 to 300 and a scrollRect at x = 100, 150 wide, the content shifts to
    // -100..200 and is cut to 0..150.
    r.y -= scrollRect_->y;
    r = r.intersection({0, 0, scrollRect_->width, scrollRect_->height});
  }
  return r;
}

namespace {
// A scrollRect shows local (sx, sy) at (0, 0).
Matrix withScroll(const DisplayObject& o, Matrix m) {
  if (o.scrollRect()) {
    Matrix s;
    s.tx = -o.scrollRect()->x;
    s.ty = -o.scrollRect()->y;
    m = s * m;
  }
  return m;
}
}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Rect lb = localBounds(true);
  if (targetSpace == this) return lb;
  Matrix m = concatenatedMatrix();
  // Goes up to the stage, then down into the target through its inverse. The result is a box
  // around the transformed box, so rotation can make it larger than the drawing.
  if (targetSpace) m = m * targetSpace->concatenatedMatrix().inverted();
  return m.transformRect(lb);
}

Rect DisplayObject::getRect(const DisplayObject* targetSpace) const {
  Rect lb = localBounds(false);
  if (targetSpace == this) return lb;
  Matrix m = concatenatedMatrix();
  if (targetSpace) m = m * targetSpace->concatenatedMatrix().inverted();
  return m.transformRect(lb);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().transformPoint(p);
}

namespace {
// Tests o and its subtree against a stage point, with parentToGlobal already including the
// parent's scroll shift. Visibility, scrollRect and mask are checked before content because each
// can rule out the whole subtree. A matrix without an inverse, such as one with zero scale, hits
// nothing.
bool hitTree(const DisplayObject& o, Point global, const Matrix& parentToGlobal) {
  if (!o.visible()) return false;
  Matrix m = o.matrix() * parentToGlobal;
  Matrix inv = m;
  if (!inv.invert()) return false;
  Point local = inv.transformPoint(global);
  if (const auto& sr = o.scrollRect()) {
    if (!Rect{0, 0, sr->width, sr->height}.contains(local)) return false;
  }
  // A mask clips where it stands in its own tree, shown or not.
  if (o.mask() && !o.mask()->hitTestPoint(global.x, global.y, true)) return false;
  Matrix content = withScroll(o, m);
  Matrix cinv = content;
  // The result needs no check: content differs from m by at most a translation, and m was just
  // inverted.
  cinv.invert();
  Point cl = cinv.transformPoint(global);
  if (o.hitTestContent(cl, true)) return true;
  if (const DisplayObjectContainer* c = o.asContainer()) {
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
      // A child serving as a mask is not drawn itself, so it takes no hits of its own.
      if ((*it)->isMask()) continue;
      if (hitTree(**it, global, content)) return true;
    }
  }
  return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
  Matrix parentToGlobal = parent_ ? parent_->concatenatedMatrix() : Matrix{};
  // For a stage parent, concatenatedMatrix would return the stage's own matrix, which stage
  // coordinates leave out.
  if (parent_ && dynamic_cast<const Stage*>(parent_)) parentToGlobal = Matrix{};
  // An invisible object is still tested by shape when asked directly.
  if (!visible_) {
    Matrix inv = matrix_ * parentToGlobal;
    if (!inv.invert()) return false;
    Point l = inv.transformPoint({stageX, stageY});
    if (hitTestContent(l, true)) return true;
    if (const DisplayObjectContainer* c = asContainer()) {
      // Just this object's own flag is overlooked; hitTree still turns away invisible children.
      for (const auto& ch : c->children())
        if (hitTree(*ch, {stageX, stageY}, withScroll(*this, matrix_ * parentToGlobal)))
          return true;
    }
    return false;
  }
  return hitTree(*this, {stageX, stageY}, parentToGlobal);
}

// Compares bounding boxes in stage space, so two objects can hit without their shapes touching.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

}  // namespace zen
