#include "platform/render/RenderCache.h"

#include <algorithm>
#include <vector>

namespace zen {

RenderCache::Entry* RenderCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  if (!drawingAhead_ && it->second.undrawnAhead) {
    it->second.undrawnAhead = false;
    --undrawnAhead_;
  }
  return &it->second;
}

void RenderCache::setDrawingAhead(bool on) {
  drawingAhead_ = on;
  putAhead_.clear();
}

void RenderCache::dropUndrawnAheadSince(std::size_t count, const std::string& keep) {
  for (std::size_t i = count; i < putAhead_.size(); ++i) {
    if (putAhead_[i] == keep) continue;
    auto it = entries_.find(putAhead_[i]);
    if (it == entries_.end() || !it->second.undrawnAhead) continue;
    bytes_ -= it->second.bytes;
    --undrawnAhead_;
    entries_.erase(it);
  }
}

void RenderCache::dropUndrawnAhead() {
  for (auto it = entries_.begin(); undrawnAhead_ > 0 && it != entries_.end();) {
    if (it->second.undrawnAhead) {
      bytes_ -= it->second.bytes;
      --undrawnAhead_;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

RenderCache::Entry& RenderCache::put(const std::string& key, CairoSurfacePtr surface, int ox,
                                     int oy) {
  Entry e;
  e.bytes = surface ? std::size_t(cairo_image_surface_get_stride(surface.get())) *
                          std::size_t(cairo_image_surface_get_height(surface.get()))
                    : 0;
  e.surface = std::move(surface);
  e.offsetX = ox;
  e.offsetY = oy;
  e.lastUsed = frame_;
  e.undrawnAhead = drawingAhead_;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    bytes_ -= it->second.bytes;
    if (it->second.undrawnAhead) --undrawnAhead_;
    entries_.erase(it);
  }
  bytes_ += e.bytes;
  if (e.undrawnAhead) {
    ++undrawnAhead_;
    putAhead_.push_back(key);
  }
  return entries_[key] = std::move(e);
}

void RenderCache::endFrame(uint64_t maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames) {
      bytes_ -= it->second.bytes;
      if (it->second.undrawnAhead) --undrawnAhead_;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  if (bytes_ > budget_) {
    std::vector<std::pair<uint64_t, std::string>> order;
    for (auto& [k, e] : entries_) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
      if (bytes_ <= budget_) break;
      auto it = entries_.find(k);
      bytes_ -= it->second.bytes;
      if (it->second.undrawnAhead) --undrawnAhead_;
      entries_.erase(it);
    }
  }
  ++frame_;
}

void RenderCache::clear() {
  entries_.clear();
  bytes_ = 0;
  undrawnAhead_ = 0;
}

}  // namespace zen
