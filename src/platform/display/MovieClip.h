#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace zen {

// A clip with numbered frames (1..totalFrames). Each frame lists the timeline children shown
// on it (an object listed on several frames stays the same object between them) and may have
// an action that runs when the playhead enters it. Children added by code stay across frames
// above the timeline's. A playing clip advances one frame per Stage tick, wrapping to 1.
class MovieClip : public Sprite {
 public:
  struct Frame {
    std::vector<std::shared_ptr<DisplayObject>> children;  // found later by name()
    std::string label;
  };

  MovieClip();
  ~MovieClip() override;

  // Replaces the timeline; the clip shows frame 1 and plays (when there is more than one
  // frame) unless stopped.
  void setFrames(std::vector<Frame> frames);
  // Frame numbers are 1-based, like currentFrame; an empty function removes the action.
  void addFrameScript(int frame, std::function<void()> action);

  int currentFrame() const { return current_; }
  int totalFrames() const { return int(frames_.size()); }
  const std::string& currentLabel() const;
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();

  // One whole frame of the timeline at once: the playhead moves, the frame's children
  // appear and its action runs.
  void advanceFrame();
  // A Stage frame in the classic order: advanceAll() moves the playhead of every live
  // playing clip (in creation order), the ENTER_FRAME broadcast follows (its listeners see
  // the new frame numbers with the old children), then constructAll() shows the new
  // frames' children and runs their actions. A goto from code does all of it at once.
  static void advanceAll();
  static void constructAll();

 private:
  void enterFrame(int frame);
  bool movePlayhead();
  int frameOfLabel(const std::string& label) const;

  std::vector<Frame> frames_;
  std::vector<std::function<void()>> actions_;
  std::vector<DisplayObject*> timelineChildren_;
  int current_ = 1;
  bool playing_ = true;
  bool pending_ = false;  // the playhead moved; the frame is not shown yet
  uint64_t serial_ = 0;
};

}  // namespace zen
