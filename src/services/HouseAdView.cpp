/*
 * Runs a web view that shows one fixed house-ad address and turns its events into slot behaviour.
 * setUp builds the address and the view, and must come before loadPage, replaceView, openOutside
 * or probe, which use the view unchecked. Page moves and errors go to the page rules, whose
 * decision is carried out here: let the move pass, hand the address to the system, or go back to
 * the slot's own page. Subclasses add their timing through the virtual hooks.
 */
#include "services/HouseAdView.h"

#include "core/Scr.h"
#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "services/AdProbe.h"
#include "services/InfoOSData.h"

namespace zen {

HouseAdView::HouseAdView(Stage* st, AdKind kind, const std::string& keyword)
    : st_(st), kind_(kind), rules_(keyword) {
  addEventListener(Event::ENTER_FRAME, this, &HouseAdView::EEF);
  activation_ = Services::device().addActivationListener([this](bool active) {
    if (active) activated();
  });
}

HouseAdView::~HouseAdView() {
  // The listener captures this object, so it must be removed before the object goes. The view is
  // still null if setUp never ran.
  Services::device().removeActivationListener(activation_);
  if (view_) view_->dispose();
}

bool HouseAdView::japaneseDevice() { return Services::device().languageCode() == "ja"; }

int32_t HouseAdView::visibleHeight() {
  const PlatformKind p = Services::device().platform();
  if (p == PlatformKind::Windows || p == PlatformKind::MacOS) return Scr::ConstH;
  return Services::device().visibleBounds().height;
}

void HouseAdView::setUp(int32_t logicalW, int32_t logicalH, const std::string& page, AdRequest::Query q) {
  W = AdRequest::screenPixels(logicalW, Scr::ContentScale);
  H = AdRequest::screenPixels(logicalH, Scr::ContentScale);
  InfoOSData info(true);
  d_ = info.getValu(InfoOSData::densityKey());
  // Order matters: the scale needs W, H and the density, and the query needs the scale, so the
  // address is built last.
  s_ = AdRequest::scale(kind_, W, H, AdRequest::den(d_, InfoOSData::onIOS()));
  q.s = s_;
  q.d = d_;
  q.r = toInt(Random::next() * (kind_ == AdKind::Icon ? 100 : 1000));
  url_ = page + AdRequest::query(kind_, q);
  // Same pixel size as the viewport, so a probe covers the whole slot.
  probeBitmap_ = Image(W, H);
  view_ = Services::createWebView();
  view_->setViewport({0, 0, W, H});
  wire(*view_);
}

void HouseAdView::wire(WebView& v) {
  v.onError = [this](WebViewEvent& e) { onError(e); };
  v.onLocationChanging = [this](WebViewEvent& e) { onChanging(e); };
  v.onLocationChange = [this](WebViewEvent& e) { onChange(e); };
  v.onComplete = [this] { pageComplete(); };
}

void HouseAdView::replaceView() {
  auto old = view_;
  view_ = Services::createWebView();
  view_->setViewport(old->viewport());
  wire(*view_);
  view_->setOnStage(old->onStage());
  old->setOnStage(false);
  // The old view's handlers point at this object; clearing them before dispose keeps late events
  // from being taken for the new view's.
  old->onError = nullptr;
  old->onLocationChanging = nullptr;
  old->onLocationChange = nullptr;
  old->onComplete = nullptr;
  old->dispose();
}

void HouseAdView::loadPage() {
  view_->stop();
  view_->loadURL(url_);
}

void HouseAdView::EEF(Event&) { frame(); }

void HouseAdView::onError(WebViewEvent& e) {
  const auto d = rules_.onError(e.errorText, view_->location(), view_->title());
  switch (d.action) {
    case AdPageRules::ErrorAction::OpenWindow:
      e.preventDefault();
      openOutside(d.url, true);
      break;
    case AdPageRules::ErrorAction::Blank:
      // Nothing to show: the empty page, which draws nothing, rather than a white box.
      view_->stop();
      view_->loadString("");
      notFound();
      break;
    case AdPageRules::ErrorAction::Ignore: break;
  }
}

void HouseAdView::onChanging(WebViewEvent& e) { follow(rules_.beforeMove(e.location), e); }
void HouseAdView::onChange(WebViewEvent& e) { follow(rules_.afterMove(e.location), e); }

void HouseAdView::follow(const AdPageRules::Decision& d, WebViewEvent& e) {
  // Runs before the action and whatever it is, even when the move is simply allowed.
  if (d.hideCheck) hideCheck();
  switch (d.action) {
    case AdPageRules::Action::OpenWindow:
    case AdPageRules::Action::OpenNoTarget:
      e.preventDefault();
      openOutside(d.url, d.action == AdPageRules::Action::OpenWindow);
      break;
    case AdPageRules::Action::Drop:
      // An address no game hands to the system: the page leaves it for its own page again.
      e.preventDefault();
      Trace::line("house ad: refused to open " + e.location);
      loadPage();
      break;
    case AdPageRules::Action::Load: break;
  }
}

// An empty address or a single space opens nothing, yet the hook still runs, so by default the
// slot reloads its own page.
void HouseAdView::openOutside(const std::string& url, bool newWindow) {
  view_->stop();
  if (!url.empty() && url != " ") Services::urlOpener().open(url, newWindow);
  afterOpenedOutside();
}

HouseAdView::ProbeResult HouseAdView::probe() {
  // A failed capture is reported apart from an empty page, so callers can tell "unknown" from
  // "blank".
  if (!view_->drawViewPortToImage(probeBitmap_)) return ProbeResult::NoSnapshot;
  return AdProbe::pageEmpty(probeBitmap_, kind_) ? ProbeResult::Empty : ProbeResult::Shown;
}

}  // namespace zen
