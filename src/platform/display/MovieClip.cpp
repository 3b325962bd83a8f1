/*
 * Runs frame timelines: it moves playheads, swaps the timeline's children and runs frame actions.
 * Each clip enters itself in a global registry, which the two static passes walk. advanceAll()
 * only changes the frame number and sets pending_, and constructAll() later passes pending clips
 * to enterFrame(), which does the visible work. The goto methods call enterFrame() directly and so
 * skip the waiting state.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace zen {

namespace {

// Holds plain pointers, so it doesn't keep clips alive; a destroyed clip leaves a null entry until
// advanceAll() compacts the list.
struct ClipRegistry {
  std::vector<std::pair<uint64_t, MovieClip*>> clips;  // creation order
  uint64_t next = 1;
};

ClipRegistry& registry() {
  static ClipRegistry r;
  return r;
}

}  // namespace

MovieClip::MovieClip() {
  serial_ = registry().next++;
  registry().clips.emplace_back(serial_, this);
}

MovieClip::~MovieClip() {
  auto& c = registry().clips;
  auto it = std::find_if(c.begin(), c.end(), [&](const auto& p) { return p.first == serial_; });
  if (it != c.end()) it->second = nullptr;  // advanceAll() may be iterating
}

void MovieClip::setFrames(std::vector<Frame> frames) {
  // Handlers of the REMOVED events may touch the clip, so work on a copy.
  std::vector<DisplayObject*> old;
  old.swap(timelineChildren_);
  for (DisplayObject* o : old) removeChild(o);
  frames_ = std::move(frames);
  // All actions are dropped with the old timeline, so frame scripts have to be added after
  // setFrames().
  actions_.assign(frames_.size(), nullptr);
  // Set before enterFrame(), so that a stop() from a handler of the first frame's children holds.
  playing_ = frames_.size() > 1;
  current_ = 1;
  if (!frames_.empty()) enterFrame(1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
  if (frame < 1 || frame > totalFrames()) return;
  actions_[std::size_t(frame - 1)] = std::move(action);
}

const std::string& MovieClip::currentLabel() const {
  static const std::string none;
  if (frames_.empty()) return none;
  // The label of the current frame or of the nearest labelled frame before it.
  for (int f = current_; f >= 1; --f)
    if (!frames_[std::size_t(f - 1)].label.empty()) return frames_[std::size_t(f - 1)].label;
  return none;
}

int MovieClip::frameOfLabel(const std::string& label) const {
  // The first match wins when a label repeats; 0 means not found, which the goto methods take as
  // "do nothing".
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i].label == label) return int(i) + 1;
  return 0;
}

void MovieClip::enterFrame(int frame) {
  // Cleared first, so a goto made between the two passes shows its frame once and constructAll()
  // skips the clip.
  pending_ = false;
  if (frames_.empty()) return;
  frame = std::clamp(frame, 1, totalFrames());
  current_ = frame;
  // A copy: ADDED and REMOVED handlers may even replace the timeline.
  const std::vector<std::shared_ptr<DisplayObject>> shown = frames_[std::size_t(frame - 1)].children;
  std::function<void()> action = actions_[std::size_t(frame - 1)];
  // Timeline children not on the new frame leave; those on it take the bottom places in
  // the frame's order, below anything added by code.
  std::vector<DisplayObject*> keep;
  for (const auto& c : shown) keep.push_back(c.get());
  // Example: the old children are B, C with X added by code, and the new frame lists A, B. C is
  // removed, A goes in at 0, B is set to 1 and X ends up on top at 2.
  for (DisplayObject* o : std::vector<DisplayObject*>(timelineChildren_)) {
    if (std::find(keep.begin(), keep.end(), o) == keep.end()) removeChild(o);
  }
  timelineChildren_.clear();
  int index = 0;
  for (const auto& c : shown) {
    if (!c) continue;
    if (c->parent() == this) {
      setChildIndex(c.get(), index);
    } else {
      addChildAt(c, index);
    }
    // Checked again because a handler may have taken the child out; its place then goes to the
    // next child.
    if (c->parent() == this) {
      timelineChildren_.push_back(c.get());
      ++index;
    }
  }
  // Runs last, with the frame's children in place, and from a copy, so it may replace itself or
  // jump to another frame.
  if (action) action();
}

void MovieClip::gotoAndPlay(int frame) {
  playing_ = true;
  enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
  if (int f = frameOfLabel(label)) gotoAndPlay(f);
}

void MovieClip::gotoAndStop(const std::string& label) {
  if (int f = frameOfLabel(label)) gotoAndStop(f);
}

void MovieClip::nextFrame() {
  playing_ = false;
  if (current_ < totalFrames()) enterFrame(current_ + 1);
}

void MovieClip::prevFrame() {
  playing_ = false;
  if (current_ > 1) enterFrame(current_ - 1);
}

bool MovieClip::movePlayhead() {
  if (!playing_ || totalFrames() <= 1) return false;
  current_ = current_ >= totalFrames() ? 1 : current_ + 1;
  pending_ = true;
  return true;
}

void MovieClip::advanceFrame() {
  if (movePlayhead()) enterFrame(current_);
}

void MovieClip::advanceAll() {
  auto& reg = registry();
  // Clips made during this pass wait for the next frame.
  std::size_t n = reg.clips.size();
  for (std::size_t i = 0; i < n && i < reg.clips.size(); ++i) {
    MovieClip* c = reg.clips[i].second;
    if (!c || !c->playing_) continue;
    bool alive = false;
    // Holds a shared clip through the step; a clip already in its destructor reports not alive and
    // is passed over.
    auto keep = c->lockForCall(alive);
    if (!alive) continue;
    c->movePlayhead();
  }
  reg.clips.erase(std::remove_if(reg.clips.begin(), reg.clips.end(),
                                 [](const auto& p) { return p.second == nullptr; }),
                  reg.clips.end());
}

void MovieClip::constructAll() {
  auto& reg = registry();
  std::size_t n = reg.clips.size();
  // Actions run in this loop can create clips and make the vector reallocate, so it goes by index
  // and reads the size again each time.
  for (std::size_t i = 0; i < n && i < reg.clips.size(); ++i) {
    MovieClip* c = reg.clips[i].second;
    if (!c || !c->pending_) continue;
    bool alive = false;
    auto keep = c->lockForCall(alive);
    if (!alive) continue;
    c->enterFrame(c->current_);
  }
}

}  // namespace zen
