/*
 * Keeps one page loaded and probes, some frames after each load completes, whether it shows a
 * picture. pageComplete() starts the count and frame() advances it; a failed probe usually
 * reloads, and the next completion starts a new count. start() sets endFunc and stop() clears it,
 * so a tap reports back only between the two.
 */
#include "services/Ad300250.h"

#include <algorithm>

#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "services/InfoOSData.h"

namespace zen {

Ad300250::Ad300250(Stage* st, Zenfall*, const std::string& URL_iOS, const std::string& URL_Android,
                   const std::string& keyword)
    : HouseAdView(st, AdKind::Rectangle, keyword) {
  AdRequest::Query q;
  q.l = Zenfall::language;
  setUp(600, 500, InfoOSData::onIOS() ? URL_iOS : URL_Android, q);
  const int32_t x = Scr::ContentX + toInt(20 * Scr::ContentScale);
  view_->setViewport({x, 0, W, H});
  frame_ = make<Shape>();
  frame_->graphics().beginFill(0x000000);
  // Reaches 2 pixels past the page on each side, hence the 4 added to both lengths.
  frame_->graphics().drawRect(-2, -2, W + 4, H + 4);
  frame_->graphics().endFill();
  frame_->setX(x);
  view_->loadURL(url_);
}

Ad300250::~Ad300250() = default;

void Ad300250::start(std::function<void()> f, double sy) {
  endFunc = std::move(f);
  auto v = view_->viewport();
  v.y = toInt(Scr::ContentY + sy);
  view_->setViewport(v);
  frame_->setY(v.y);
  frame_->setVisible(view_->covers());
  if (st_) st_->addChild(frame_);
  view_->setOnStage(true);
}

void Ad300250::stop() {
  // Not shown any more: a tap in the page from now on closes nothing.
  endFunc = nullptr;
  if (auto* p = frame_->parent()) p->removeChild(frame_.get());
  view_->setOnStage(false);
  reload();
}

void Ad300250::reload() {
  // A count still running belongs to the page being replaced.
  probeAt_ = -1;
  view_->loadURL(url_);
}

void Ad300250::frame() {
  // The frame borders a page: around a page that did not load it would be a black box.
  frame_->setVisible(view_->covers());
  if (probeAt_ >= 0 && ++probeAt_ >= ADCHECKiLINE) {
    probeAt_ = -1;
    const ProbeResult r = probe();
    if (r == ProbeResult::Shown) {
      noSnapshots_ = 0;
      return;
    }
    noSnapshots_ = r == ProbeResult::NoSnapshot ? noSnapshots_ + 1 : 0;
    // The wait grows by 5 frames after each failed probe, 30, 35, 40 and so on up to 180, and is
    // not shortened again here.
    if (ADCHECKiLINE < kLongestWait) ADCHECKiLINE = std::min(ADCHECKiLINE + 5, kLongestWait);
    // The third NoSnapshot in a row stops the reloading until activated() resets the count;
    // another failing result sets it to 0 and reloads.
    if (noSnapshots_ <= kNoSnapshotRetries) reload();
  }
}

void Ad300250::pageComplete() { probeAt_ = 0; }

void Ad300250::afterOpenedOutside() {
  reload();
  // Calls a copy, because the callback may lead to stop(), which clears endFunc while it would
  // still be running.
  if (auto f = endFunc) f();
}

void Ad300250::activated() {
  noSnapshots_ = 0;
  reload();
}

}  // namespace zen
