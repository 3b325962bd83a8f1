#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/CustomContent.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filters.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace zen {

class DisplayObjectContainer;
class Graphics;
class Stage;

// A node of the display tree. Held by std::shared_ptr (create with make<T>()); the parent
// owns its children and a child knows its parent by a plain pointer the parent clears.
// The tree does not draw itself: the renderer walks it.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  double x() const { return matrix_.tx; }
  double y() const { return matrix_.ty; }
  void setX(double v) { matrix_.tx = v; }
  void setY(double v) { matrix_.ty = v; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const { return rotation_; }  // degrees, -180..180
  void setRotation(double degrees);
  double alpha() const { return colorTransform_.alphaMultiplier; }
  void setAlpha(double v) { colorTransform_.alphaMultiplier = v; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Size of the bounds in the parent's space; setting scales the object to it (a text field
  // resizes its box instead).
  double width() const;
  double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // The transform from local space to stage (root) space.
  Matrix concatenatedMatrix() const;
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
  // The colour transform applied to this object's pixels, parents included.
  ColorTransform concatenatedColorTransform() const;
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  const FilterList& filters() const { return filters_; }
  void setFilters(FilterList f) { filters_ = std::move(f); }
  // The mask object (normally also in the tree, where it is then not drawn itself).
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  // This object serves as another's mask.
  bool isMask() const { return maskedBy_ != nullptr; }
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
  // Clip to this rectangle of local space, shown at the object's position.
  const std::optional<Rect>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rect> r) { scrollRect_ = r; }

  DisplayObjectContainer* parent() const { return parent_; }
  DisplayObject* root();
  const DisplayObject* root() const;
  // The stage this object is on, or null.
  Stage* stage() const;

  // Bounds in targetSpace coordinates (null: stage space). getBounds counts line widths,
  // getRect does not.
  Rect getBounds(const DisplayObject* targetSpace) const;
  Rect getRect(const DisplayObject* targetSpace) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Stage coordinates. shapeFlag: against the drawn shapes (even-odd fills, alpha-0 fills
  // included, lines, bitmap and custom content rectangles) rather than the bounding box.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;

  // --- For subclasses and the renderer ---
  // The vector drawing of a Shape or Sprite, else null.
  virtual const Graphics* drawnGraphics() const { return nullptr; }
  // Custom painted content (text fields, web views), else null. See CustomContent.h.
  virtual const CustomContent* customContent() const { return nullptr; }
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  // Bounds of this object's own content (no children) in local space.
  virtual Rect contentBounds(bool withStrokes) const;
  // Whether a local point hits this object's own content (no children).
  virtual bool hitTestContent(Point local, bool shapeFlag) const;
  // Local bounds of content and children.
  Rect localBounds(bool withStrokes) const;
  std::shared_ptr<DisplayObject> self() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
  }

 protected:
  EventDispatcher* eventParent() const override;

 private:
  friend class DisplayObjectContainer;
  void composeMatrix();

  Matrix matrix_;
  double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  ColorTransform colorTransform_;
  BlendMode blendMode_ = BlendMode::Normal;
  FilterList filters_;
  std::shared_ptr<DisplayObject> mask_;
  DisplayObject* maskedBy_ = nullptr;
  std::optional<Rect> scrollRect_;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
};

// A display object that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

 private:
  bool mouseEnabled_ = true;
};

}  // namespace zen
