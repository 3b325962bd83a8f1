#include "platform/display/DrawAhead.h"

#include <algorithm>

namespace zen {

void DrawAhead::want(const std::string& name, std::vector<Piece> pieces) {
  ++revision_;
  for (auto& w : wants_) {
    if (w.name != name) continue;
    w.pieces = std::move(pieces);
    return;
  }
  wants_.push_back({name, std::move(pieces)});
}

void DrawAhead::drop(const std::string& name) {
  const auto before = wants_.size();
  wants_.erase(std::remove_if(wants_.begin(), wants_.end(), [&](const Want& w) { return w.name == name; }),
               wants_.end());
  if (wants_.size() != before) ++revision_;
}

void DrawAhead::clear() {
  if (!wants_.empty()) ++revision_;
  wants_.clear();
}

std::vector<DrawAhead::Piece> DrawAhead::pieces() const {
  std::vector<Piece> all;
  for (const auto& w : wants_) all.insert(all.end(), w.pieces.begin(), w.pieces.end());
  return all;
}

}  // namespace zen
