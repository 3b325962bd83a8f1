#include "services/Ad300250.h"

#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"

namespace zen {

Ad300250::Ad300250(Stage*, Zenfall*, const std::string& URL_iOS, const std::string&, const std::string&)
    : view_(URL_iOS, 600, 500) {
  view_.load();
  activation_ = Services::device().addActivationListener([this](bool active) {
    if (active) view_.load();
  });
}

Ad300250::~Ad300250() { Services::device().removeActivationListener(activation_); }

}  // namespace zen
