#include "platform/app/Session.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <climits>

#include "platform/base/Random.h"
#include "platform/base/ShownText.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace zen {

namespace {
constexpr double kTickMs = 1000.0 / 30;

// The game makes and drops bitmaps of a screen's size all the time (every block load, every
// battle). By default the C library maps each block that large afresh and unmaps it when it
// is freed, so every reuse pays for its pages again: a block load step took 12 ms more that
// way. Blocks up to 16 MB (the field's block pictures too) come from the heap instead and go
// back to the system only when a screen asks for memory back. Mapping the block pictures each
// (a 4 MB limit) held a little less at the peak before screens handed memory back; since they
// do, it holds more, and its page faults made whole runs a third slower. Nor does the heap
// hand back its top by itself: a battle lets go of its block's cells and at once takes as much
// again for its picture of the field and its enemy, and giving those pages back in between
// cost the battle's first frame up to 8 ms of unmapping and faulting them in again.
void reuseLargeBlocks() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    return true;
  }();
  (void)done;
#endif
}
}  // namespace

Session::Session(const LaunchOptions& options, GameRootFactory factory)
    : options_(options),
      factory_(std::move(factory)),
      stage_(make<Stage>(options.screenWidth, options.screenHeight)),
      driver_(stage_),
      renderer_(std::make_unique<Renderer>()) {
  reuseLargeBlocks();
}

Session::~Session() {
  // Children first, while the stage they may still listen to is alive.
  stage_->removeChildren();
}

Stage& Session::stage() const { return *stage_; }

bool Session::start(std::string& error) {
  if (!options_.inputFile.empty() && !replay_.load(options_.inputFile, error)) return false;
  if (options_.seed) Random::seed(*options_.seed);
  if (options_.clockMs) Clock::setFixed(*options_.clockMs);
  if (factory_)
    if (auto root = factory_(*stage_)) stage_->addChild(root);
  return true;
}

bool Session::runTick(std::string& error) {
  for (const auto& e : replay_.eventsAt(ticks_)) {
    switch (e.kind) {
      case InputReplay::Kind::Down: driver_.pointerDown(e.x, e.y); break;
      case InputReplay::Kind::Move: driver_.pointerMove(e.x, e.y); break;
      case InputReplay::Kind::Up: driver_.pointerUp(e.x, e.y); break;
    }
  }
  driver_.tick();
  bool ok = true;
  for (const auto& s : options_.screenshots) {
    if (s.frame != ticks_) continue;
    if (!Renderer::writePng(renderer_->renderToImage(*stage_), s.path)) {
      error = "cannot write " + shownText(s.path);
      ok = false;
    }
  }
  ++ticks_;
  // From the start, not step by step, so a long run does not drift by rounding.
  if (options_.clockMs) Clock::setFixed(*options_.clockMs + ticks_ * kTickMs);
  return ok;
}

}  // namespace zen
