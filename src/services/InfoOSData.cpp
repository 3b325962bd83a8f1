/*
 * Fetches the device-facts text through an extension and reads numbers out of it. The text is
 * static: the first object to get a reply fills it, and later ones reuse it without asking again.
 */
#include "services/InfoOSData.h"

#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "services/DeviceText.h"

namespace zen {

std::string InfoOSData::infoStr;

bool InfoOSData::onAndroid() { return Services::device().platform() == PlatformKind::Android; }
bool InfoOSData::onIOS() { return Services::device().platform() == PlatformKind::IOS; }
const char* InfoOSData::densityKey() { return onAndroid() ? "density" : "scale"; }

InfoOSData::InfoOSData(bool on) : on_(on) {
  if (!on_) return;
  if (!onAndroid() && !onIOS()) {
    Trace::line("InfoOSData: this system is not served");
    return;
  }
  context_ = Services::extensions().open(kExtensionId);
  if (!context_) {
    Trace::line(std::string("InfoOSData: cannot open ") + kExtensionId);
    return;
  }
  // Only a text that is not empty is kept for good; after an empty or non-text reply the next
  // object asks again.
  if (!infoStr.empty()) return;
  const ExtValue reply = context_->call("get");
  if (const auto* s = std::get_if<std::string>(&reply)) infoStr = *s;
}

InfoOSData::~InfoOSData() = default;

// Reads the shared text even on an inactive or disposed object, and gives 0 while that text is
// empty.
double InfoOSData::getValu(const std::string& searchStr) const { return deviceTextValue(infoStr, searchStr); }

void InfoOSData::dispose() {
  if (!on_ || !context_) return;
  context_->dispose();
  context_.reset();
}

}  // namespace zen
