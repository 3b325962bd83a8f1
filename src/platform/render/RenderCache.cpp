/*
 * Keeps cairo surfaces and their offsets under string keys, limited by idle time and total bytes.
 * find and put stamp an entry with the current frame, and endFrame drops entries by those stamps
 * before starting the next frame. bytes_ must stay the sum of the entries' sizes, so insertions
 * and removals adjust it.
 */
#include "platform/render/RenderCache.h"

#include <algorithm>
#include <vector>

namespace zen {

// The pointer is no longer valid once put replaces this key, or endFrame or clear removes it.
RenderCache::Entry* RenderCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

RenderCache::Entry& RenderCache::put(const std::string& key, CairoSurfacePtr surface, int ox,
                                     int oy) {
  Entry e;
  // Measured before the move below empties `surface`; a null one counts 0 bytes.
  e.bytes = surface ? std::size_t(cairo_image_surface_get_stride(surface.get())) *
                          std::size_t(cairo_image_surface_get_height(surface.get()))
                    : 0;
  e.surface = std::move(surface);
  e.offsetX = ox;
  e.offsetY = oy;
  e.lastUsed = frame_;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
  bytes_ += e.bytes;
  return entries_[key] = std::move(e);
}

void RenderCache::endFrame(uint64_t maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames) {
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Least recently used go first, ties by key; even entries used this frame can go.
  if (bytes_ > budget_) {
    std::vector<std::pair<uint64_t, std::string>> order;
    for (auto& [k, e] : entries_) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
      if (bytes_ <= budget_) break;
      auto it = entries_.find(k);
      bytes_ -= it->second.bytes;
      entries_.erase(it);
    }
  }
  ++frame_;
}

void RenderCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace zen
