#include "services/HouseAdView.h"

#include <cstdlib>

#include "platform/Services.h"

namespace zen {

std::string houseAdUrl(int32_t iOSAndroid, const std::string& kind) {
  const char* env = std::getenv("ZENFALL_AD_SERVER");
  const std::string host = env && *env ? env : "http://127.0.0.1:8136";
  return host + "/app_ad/Zenfall/v135/ad_1_" + (iOSAndroid == 0 ? "ios" : "android") + "_" + kind + ".php";
}

HouseAdView::HouseAdView(std::string url, int32_t width, int32_t height) : url_(std::move(url)) {
  view_ = Services::createWebView();
  view_->setViewport({0, 0, width, height});
  view_->onComplete = [this] { loaded_ = true; failed_ = false; };
  view_->onError = [this](WebViewEvent&) {
    loaded_ = false;
    failed_ = true;
    if (onFailed) onFailed();
  };
}

HouseAdView::~HouseAdView() {
  if (view_) view_->dispose();
}

void HouseAdView::load() {
  failed_ = false;
  view_->loadURL(url_);
}

void HouseAdView::stop() {
  view_->stop();
  view_->setOnStage(false);
}

}  // namespace zen
