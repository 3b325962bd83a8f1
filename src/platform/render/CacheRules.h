#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace zen::cacherules {

// How long the renderer keeps pixels it has drawn, so that what it holds is what the next
// frames draw. Most of what it makes is drawn again frame after frame; much is never drawn
// again at all (every frame of an animation drawn as shapes, every step of a text being typed
// out), or not for long (a number floating off). Kept for seconds, those filled the cache
// with tens of megabytes.

// The bytes of all cached pixels kept at the end of a frame: several screens' worth, so that
// a screen's own drawing and the next screen's, made ahead, fit together.
constexpr std::size_t kBudgetBytes = std::size_t(24) << 20;
// Of those, the bytes of pictures the last frame did not draw (kept in the order below), for
// a part of the screen drawn again or an object shown again. Most of what waits there in a
// battle is numbers and lines of text that have gone and will not come back; at 2 MB they
// were a megabyte and more of the run's peak, which is a battle's.
constexpr std::size_t kIdleBudgetBytes = std::size_t(1) << 20;
// Frames a picture drawn more than once may go undrawn before it is let go.
constexpr uint64_t kIdleFrames = 90;
// A picture drawn only once so far may hold this many bytes for as many frames as it goes
// undrawn: a line of text may wait a second or so to be drawn again, a picture of a
// quarter of the screen a couple of frames. One larger than this is not kept past the
// frame that made it unless the frame before made it too: most of those are the frames of
// an animation, each drawn once, and two of them kept at once were most of the cache.
constexpr std::size_t kUnprovenByteFrames = std::size_t(2) << 20;

struct EntryState {
  std::size_t bytes = 0;
  uint64_t idleFrames = 0;  // frames since it was last drawn (0: drawn in this frame)
  bool drawnAgain = false;  // drawn in a frame after the one that made it
  bool warmed = false;      // made ahead of the frame that shows it, not drawn yet
  bool madeBefore = false;  // made and let go in the frame before the one that made it, or warmed
};

// Frames the entry may go undrawn and stay; -1: not past the end of the frame that made it.
inline int64_t idleAllowance(const EntryState& e) {
  if (e.drawnAgain) return int64_t(kIdleFrames);
  const auto frames = int64_t(std::min<uint64_t>(kUnprovenByteFrames / std::max<std::size_t>(e.bytes, 1), kIdleFrames));
  return frames == 0 && !e.madeBefore ? -1 : frames;
}

// Over a budget, entries go in this order: those never drawn again first (what is on the
// screen but lies outside the parts of it drawn again goes undrawn too, and what has been
// drawn again is the likelier to be drawn again), each kind the longest undrawn first, then
// the larger.
inline bool goesBefore(const EntryState& a, const EntryState& b) {
  return std::make_tuple(a.drawnAgain, -int64_t(a.idleFrames), -int64_t(a.bytes)) <
         std::make_tuple(b.drawnAgain, -int64_t(b.idleFrames), -int64_t(b.bytes));
}

// Which entries go at the end of a frame. Pictures made ahead stay until drawn, counted
// against the budget (the warming stops when it is full). Past their allowance entries go;
// then, in the order above, what the last frame did not draw beyond idleBudget, and anything
// beyond budget.
inline std::vector<bool> dropped(const std::vector<EntryState>& entries, std::size_t budget,
                                 std::size_t idleBudget) {
  std::vector<bool> out(entries.size(), false);
  std::size_t total = 0, idle = 0;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EntryState& e = entries[i];
    if (!e.warmed && int64_t(e.idleFrames) > idleAllowance(e)) {
      out[i] = true;
      continue;
    }
    total += e.bytes;
    if (e.warmed) continue;
    if (e.idleFrames > 0) idle += e.bytes;
    order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return goesBefore(entries[a], entries[b]); });
  for (std::size_t i : order) {
    const EntryState& e = entries[i];
    const bool overIdle = e.idleFrames > 0 && idle > idleBudget;
    if (!overIdle && total <= budget) continue;
    out[i] = true;
    total -= e.bytes;
    if (e.idleFrames > 0) idle -= e.bytes;
  }
  return out;
}

}  // namespace zen::cacherules
