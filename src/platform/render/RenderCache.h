#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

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
  };

  // Null when absent.
  Entry* find(const std::string& key);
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
};

}  // namespace zen
