/*
 * Two slots that each drive a web view through start and stop. The banner slot also answers a
 * failed page with the network's banner, and showing_ ties that answer to the time between start
 * and stop.
 */
#include "services/AdSlots.h"

#include "platform/Services.h"
#include "platform/ads/AdsExtension.h"

namespace zen {

Ad32050::Ad32050(Stage*, Zenfall*, const std::string& URL_iOS, const std::string&, const std::string&,
                 Ad_admob* ad_admob)
    : view_(URL_iOS, 640, 100), admob_(ad_admob) {
  view_.onFailed = [this] {
    // A failure that arrives after stop must not bring up a banner, hence the test of showing_.
    if (showing_ && Services::ads().isSupported() && !Services::ads().setBannerVisible(true))
      Services::ads().createSmartBanner(BannerPlace::Bottom);
  };
}

void Ad32050::start() {
  showing_ = true;
  view_.load();
}

void Ad32050::stop() {
  // Cleared before the view stops, so a failure reported while stopping is ignored too.
  showing_ = false;
  view_.stop();
  Services::ads().setBannerVisible(false);
}

AdIco::AdIco(Stage*, Zenfall*, int32_t size, int32_t times, const std::string& urlStr, const std::string&,
             const std::string& col1, const std::string& col2)
    : icoSize(size), icoTimes(times), c1(col1), c2(col2), view_(urlStr, 80 * times, 80) {}

void AdIco::start() { view_.load(); }
void AdIco::stop() { view_.stop(); }

}  // namespace zen
