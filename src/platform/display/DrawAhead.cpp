/*
 * Keeps two lists with at most one entry per name in each: pieces wanted and makers still to run.
 * Changes to the wants raise the revision; queueing or running a maker does not by itself.
 */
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

void DrawAhead::prepare(const std::string& name, std::function<void()> make) {
  for (auto& w : waiting_) {
    if (w.name != name) continue;
    // A replaced maker keeps its place: with a and b waiting, a new a still runs before b.
    w.make = std::move(make);
    return;
  }
  waiting_.push_back({name, std::move(make)});
}

bool DrawAhead::makeNext(std::chrono::steady_clock::time_point deadline) {
  if (!waiting_.empty() && std::chrono::steady_clock::now() < deadline) {
    // Out of the list before it runs: what it makes may want, prepare or drop in turn.
    auto make = std::move(waiting_.front().make);
    waiting_.erase(waiting_.begin());
    // An empty maker is skipped but still uses up this call's turn.
    if (make) make();
  }
  return waiting_.empty();
}

void DrawAhead::drop(const std::string& name) {
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.name == name; }),
                 waiting_.end());
  const auto before = wants_.size();
  wants_.erase(std::remove_if(wants_.begin(), wants_.end(), [&](const Want& w) { return w.name == name; }),
               wants_.end());
  // Dropping only a waiting maker leaves the revision alone.
  if (wants_.size() != before) ++revision_;
}

void DrawAhead::release(const std::string& name) {
  drop(name);
  // Runs after the drop, so the listener finds name already gone from the wants.
  if (const auto listener = listener_.lock()) (*listener)(name);
}

void DrawAhead::clear() {
  if (!wants_.empty()) ++revision_;
  wants_.clear();
  waiting_.clear();
}

std::vector<DrawAhead::Piece> DrawAhead::pieces() const {
  std::vector<Piece> all;
  // An object wanted under two names appears twice.
  for (const auto& w : wants_) all.insert(all.end(), w.pieces.begin(), w.pieces.end());
  return all;
}

}  // namespace zen
