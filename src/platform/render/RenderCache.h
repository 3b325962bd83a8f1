#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/CairoPath.h"

namespace zen {

// Rendered pixels kept between frames under a key that names what they show and at which
// scale. Entries not used for a while, or beyond the byte budget, are dropped oldest first.
class RenderCache {
 public:
  struct Entry {
    CairoSurfacePtr surface;
    int offsetX = 0;  // where the surface's (0, 0) lies relative to the draw position
    int offsetY = 0;
    uint64_t lastUsed = 0;
    std::size_t bytes = 0;
    double fade = 1;  // a faded picture's alpha, when the key leaves it out
    bool undrawnAhead = false;  // made ahead of the screen that shows it, not yet drawn in a frame
  };

  // Null when absent.
  Entry* find(const std::string& key);
  // While on, what is put is marked as made ahead, and finding it does not count as drawing.
  void setDrawingAhead(bool on);
  // Lets go of what was made ahead for screens that did not open.
  void dropUndrawnAhead();
  // How many pictures have been put ahead so far; those put since such a count that are not
  // drawn yet, but for keep, let go (the parts of a group, once the group's picture is made).
  std::size_t putAhead() const { return putAhead_.size(); }
  void dropUndrawnAheadSince(std::size_t count, const std::string& keep);
  bool holdsUndrawnAhead() const { return undrawnAhead_ > 0; }
  Entry& put(const std::string& key, CairoSurfacePtr surface, int offsetX, int offsetY);
  // Once per frame: drop entries unused for maxIdleFrames and keep within the budget.
  void endFrame(uint64_t maxIdleFrames = 90);
  void clear();
  void setBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }
  uint64_t frame() const { return frame_; }

 private:
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = std::size_t(96) << 20;
  uint64_t frame_ = 1;
  bool drawingAhead_ = false;
  std::vector<std::string> putAhead_;
  std::size_t undrawnAhead_ = 0;
};

}  // namespace zen
