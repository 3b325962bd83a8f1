#include "platform/render/RenderCache.h"

#include <algorithm>
#include <vector>

namespace zen {

RenderCache::Entry* RenderCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // Drawing ahead looks pictures up without drawing them: nothing about their use changes
  // but that they are still wanted.
  if (warming_) {
    e.lastUsed = frame_;
    if (e.warmed) tagAhead(e);
    return &e;
  }
  // A warmed picture's first drawing is its first use, as if made in that frame and the
  // one before: it is kept as a still picture, not let go as a frame of an animation.
  if (e.warmed) {
    e.warmed = false;
    --warmedCount_;
    e.aheadFor.clear();
    e.made = frame_;
    e.madeBefore = true;
  } else if (frame_ > e.made) {
    e.drawnAgain = true;
  }
  e.lastUsed = frame_;
  return &e;
}

void RenderCache::setDrawingAhead(bool on) {
  warming_ = on;
  aheadName_.clear();
  putAhead_.clear();
}

void RenderCache::dropUndrawnAheadSince(std::size_t count, const std::string& keep) {
  for (std::size_t i = count; i < putAhead_.size(); ++i) {
    if (putAhead_[i] == keep) continue;
    auto it = entries_.find(putAhead_[i]);
    if (it == entries_.end() || !it->second.warmed) continue;
    erase(it);
  }
}

void RenderCache::tagAhead(Entry& e) const {
  if (!aheadName_.empty() && std::find(e.aheadFor.begin(), e.aheadFor.end(), aheadName_) == e.aheadFor.end())
    e.aheadFor.push_back(aheadName_);
}

void RenderCache::dropUndrawnAheadFor(const std::string& name) {
  for (auto it = entries_.begin(); warmedCount_ > 0 && it != entries_.end();) {
    auto& tags = it->second.aheadFor;
    const auto at = std::find(tags.begin(), tags.end(), name);
    if (!it->second.warmed || at == tags.end()) {
      ++it;
      continue;
    }
    tags.erase(at);
    it = tags.empty() ? erase(it) : std::next(it);
  }
}

void RenderCache::dropUndrawnAhead() {
  for (auto it = entries_.begin(); warmedCount_ > 0 && it != entries_.end();)
    it = it->second.warmed ? erase(it) : std::next(it);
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
  e.made = frame_;
  e.warmed = warming_;
  if (auto g = letGo_.find(key); g != letGo_.end()) {
    e.madeBefore = g->second + 1 == frame_;
    letGo_.erase(g);
  }
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Made again ahead, it is still wanted by whatever it was made for before.
    if (e.warmed && it->second.warmed) e.aheadFor = std::move(it->second.aheadFor);
    erase(it);
  }
  if (e.warmed) tagAhead(e);
  bytes_ += e.bytes;
  if (e.warmed) {
    ++warmedCount_;
    putAhead_.push_back(key);
  }
  return entries_[key] = std::move(e);
}

cacherules::EntryState RenderCache::stateOf(const Entry& e) const {
  return {e.bytes, frame_ - e.lastUsed, e.drawnAgain, e.warmed, e.madeBefore};
}

RenderCache::Entries::iterator RenderCache::erase(Entries::iterator it) {
  bytes_ -= it->second.bytes;
  if (it->second.warmed) --warmedCount_;
  return entries_.erase(it);
}

void RenderCache::endFrame() {
  // Drawing ahead is not a frame: what the frames draw does not age by it.
  if (warming_) return;
  std::vector<cacherules::EntryState> states;
  std::vector<Entries::iterator> at;
  states.reserve(entries_.size());
  at.reserve(entries_.size());
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    states.push_back(stateOf(it->second));
    at.push_back(it);
  }
  const std::vector<bool> goes = cacherules::dropped(states, budget_, idleBudget_);
  for (auto g = letGo_.begin(); g != letGo_.end();) g = g->second + 1 < frame_ ? letGo_.erase(g) : std::next(g);
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (!goes[i]) continue;
    if (at[i]->second.made == frame_) letGo_.emplace(at[i]->first, frame_);
    erase(at[i]);
  }
  ++frame_;
}

void RenderCache::clear() {
  entries_.clear();
  letGo_.clear();
  putAhead_.clear();
  bytes_ = 0;
  warmedCount_ = 0;
}

}  // namespace zen
