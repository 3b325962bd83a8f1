#pragma once
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawAhead.h"
#include "platform/display/MouseEvent.h"

namespace zen {

enum class StageQuality { Low, Medium, High, Best };

// The root of the tree. The runtime owns it, calls tick() once per frame, passes pointer
// input in stage coordinates and activation changes, and renders it.
class Stage : public DisplayObjectContainer {
 public:
  Stage(int width = 640, int height = 960);
  ~Stage() override;

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setSize(int width, int height);
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  uint32_t color() const { return color_; }  // background 0xRRGGBB
  void setColor(uint32_t rgb) { color_ = rgb; }
  StageQuality quality() const { return quality_; }
  void setQuality(StageQuality q) { quality_ = q; }

  // One frame: the playheads of playing clips move, the ENTER_FRAME broadcast goes out,
  // then the clips show their new frames and run the frames' actions.
  void tick();
  uint64_t frameCount() const { return frames_; }

  // Pointer input in stage coordinates. The target is the topmost interactive object under
  // the point (visible, mouse-enabled, inside masks, by shape), else the stage.
  void pointerDown(double stageX, double stageY);
  void pointerMove(double stageX, double stageY);
  void pointerUp(double stageX, double stageY);
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool pointerIsDown() const { return down_; }
  // What a pointer event at this point would target.
  InteractiveObject* hitTarget(double stageX, double stageY);

  void activate();
  void deactivate();
  bool active() const { return active_; }

  // The object that takes keyboard input (an editable text field), or null.
  InteractiveObject* focus() const;
  void setFocus(InteractiveObject* o);

  // What screens about to open will draw first, for a renderer's idle time.
  DrawAhead& drawAhead() { return drawAhead_; }
  const DrawAhead& drawAhead() const { return drawAhead_; }

 private:
  void dispatchMouse(InteractiveObject* target, const char* type, bool bubbles);
  void updateOver(InteractiveObject* target);

  int width_, height_;
  double frameRate_ = 30;
  uint32_t color_ = 0xFFFFFF;
  StageQuality quality_ = StageQuality::High;
  uint64_t frames_ = 0;
  double mouseX_ = 0, mouseY_ = 0;
  bool down_ = false;
  bool active_ = true;
  InteractiveObject* downTarget_ = nullptr;  // valid while downLife_ lives
  std::weak_ptr<void> downLife_;
  InteractiveObject* over_ = nullptr;
  std::weak_ptr<void> overLife_;
  InteractiveObject* focus_ = nullptr;
  std::weak_ptr<void> focusLife_;
  DrawAhead drawAhead_;
};

}  // namespace zen
