#include "services/Sns.h"

#include <cstdlib>

#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "platform/web/UrlOpener.h"

namespace zen {

Sns::Sns(Zenfall* main) : main_(main) {}

std::string Sns::storePage(int32_t iOSAndroid) {
  const char* v = std::getenv(iOSAndroid == 0 ? "ZENFALL_STORE_IOS" : "ZENFALL_STORE_ANDROID");
  return v ? v : "";
}

void Sns::reviwe() {
  const std::string url = storePage(main_ ? main_->iOSAndroid : 1);
  if (url.empty()) {
    Trace::line("review: no store page is set");
    return;
  }
  Services::urlOpener().open(url);
}

}  // namespace zen
