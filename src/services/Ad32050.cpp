/*
 * Chooses between a house page and the network's banner for one slot, with a black band behind it.
 * start() places the slot and either shows the network's banner or sets a countdown; frame() then
 * carries out the load, the probe and the periodic restart. Failed probes lead back through
 * start() until the fifth hands the slot to the network.
 */
#include "services/Ad32050.h"

#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "services/Ad_admob.h"
#include "services/InfoOSData.h"

namespace zen {

Ad32050::Ad32050(Stage* st, Zenfall*, const std::string& URL_iOS, const std::string& URL_Android,
                 const std::string& keyword, Ad_admob* ad_admob)
    : HouseAdView(st, AdKind::Banner, keyword), admob_(ad_admob) {
  AdRequest::Query q;
  q.l = Zenfall::language;
  setUp(640, 100, InfoOSData::onIOS() ? URL_iOS : URL_Android, q);
  band_ = make<Sprite>();
  // Only a backing for the page: taps pass to whatever lies beneath.
  band_->setMouseEnabled(false);
  band_->setMouseChildren(false);
  band_->graphics().beginFill(0x000000);
  band_->graphics().drawRect(0, 0, W, H + 2);
  band_->graphics().endFill();
}

Ad32050::~Ad32050() = default;

void Ad32050::start(const std::string& ud, bool delayReloed) {
  if (!ud.empty()) {
    if (admob_) admob_->setUD(ud);
    currentUD = ud;
  }
  const int32_t y = currentUD == "u" ? Scr::ContentY : visibleHeight() - H;
  view_->setViewport({Scr::ContentX, y, W, H});
  band_->setX(Scr::ContentX);
  band_->setY(y - 1);
  const bool admobSupported = admob_ && admob_->isSupport();
  if (!japaneseDevice() && admobSupported) {
    admob_->onVisible();
  } else {
    loadIn_ = delayReloed ? 96 : 6;
    if (admobSupported && admob_->isVisible()) admob_->onVisible();
  }
  if (st_) st_->addChild(band_);
  refreshing_ = true;
}

void Ad32050::frame() {
  if (loadIn_ > 0 && --loadIn_ == 0) {
    view_->stop();
    view_->setOnStage(true);
    view_->loadURL(url_);
  }
  if (probeAt_ >= 0 && ++probeAt_ >= ADCHECKiLINE) {
    probeAt_ = -1;
    runProbe();
  }
  if (refreshing_ && ++checkEEFi % kRefreshFrames == 0) start();
}

void Ad32050::pageComplete() {
  // Without the network's banner there is nothing to fall back on, so the page is not probed.
  if (admob_ && admob_->isSupport()) probeAt_ = 0;
}

void Ad32050::runProbe() {
  if (probe() != ProbeResult::Shown) {
    ADFalseTimes += 1;
    // The waits before the first five probes are 30, 35, 40, 45 and 50 frames. The count is not
    // reset by the fifth failure, so a refreshed page that fails goes straight back to the
    // network's banner; one success resets both.
    if (ADFalseTimes >= 5) {
      view_->setOnStage(false);
      if (admob_) admob_->onVisible();
    } else {
      ADCHECKiLINE += 5;
      start();
    }
    return;
  }
  ADFalseTimes = 0;
  ADCHECKiLINE = 30;
  view_->setOnStage(true);
  if (admob_) admob_->offVisible();
}

// 18000 - 17930 leaves 70 frames until the next refresh.
void Ad32050::notFound() { checkEEFi = kNotFoundCounter; }

void Ad32050::activated() {
  if (currentUD.empty()) return;
  replaceView();
  start();
}

}  // namespace zen
