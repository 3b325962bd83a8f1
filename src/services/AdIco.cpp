/*
 * Runs a strip of icons whose loading and visibility are handled apart. start() records the place
 * and begins a countdown that frame() ends by loading the page; showing is left to adVisibleOn(),
 * which a hide request in the page title overrides.
 */
#include "services/AdIco.h"

#include "core/Const.h"
#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/base/Numbers.h"
#include "services/InfoOSData.h"

namespace zen {

AdIco::AdIco(Stage* st, Zenfall* main, int32_t size, int32_t times, const std::string& urlStr,
             const std::string& keyword, const std::string& col1, const std::string& col2)
    : HouseAdView(st, AdKind::Icon, keyword), icoSize(size), icoTimes(times), c1(col1), c2(col2), main_(main) {
  const int32_t edge = AdRequest::iconEdge(icoSize);
  AdRequest::Query q;
  q.isize = edge;
  q.itimes = icoTimes;
  q.c1 = c1;
  q.c2 = c2;
  q.v = Const::getAppVarInt();
  q.l = Zenfall::language;
  setUp(edge * icoTimes, edge, urlStr, q);
  view_->loadString("");
}

AdIco::~AdIco() = default;

void AdIco::start(const std::string& ud, double ty, double tx) {
  const double mx = main_ ? main_->x() : 0, my = main_ ? main_->y() : 0;
  if (!ud.empty()) {
    currentUD = ud;
    // Each place is stored, so a later start() without one can reuse it. At the bottom, with main
    // at 0, a visible height of 1136, H 100, ContentY 88 and ty -10 give 938.
    if (ud == "u")
      top_ = {toInt(mx + tx), toInt(my + ty), W, H};
    else
      bottom_ = {toInt(mx + tx), toInt(my + visibleHeight() - H - Scr::ContentY + ty), W, H};
  }
  if (!currentUD.empty()) view_->setViewport(currentUD == "u" ? top_ : bottom_);
  // A call during the countdown restarts it, so several in quick succession load the page once.
  loadIn_ = 6;
}

void AdIco::frame() {
  if (loadIn_ > 0 && --loadIn_ == 0) loadPage();
}

void AdIco::hideCheck() {
  if (view_->title().find("未表示") != std::string::npos) mihyouziOn = true;
  if (mihyouziOn) view_->setOnStage(false);
}

void AdIco::adVisibleOn() {
  hideCheck();
  if (!mihyouziOn) view_->setOnStage(true);
}

void AdIco::adVisibleOff() { view_->setOnStage(false); }

void AdIco::stop() {
  // Cancels a load still counting down, which would otherwise run after the stop.
  loadIn_ = 0;
  view_->stop();
  view_->loadString("");
  view_->setOnStage(false);
}

void AdIco::activated() {
  if (!currentUD.empty()) start();
}

}  // namespace zen
