#include "core/Scr.h"

#include <string>

#include "core/Const.h"
#include "core/Sys.h"
#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"

namespace zen {

int32_t Scr::FullW = 640, Scr::FullH = 960;
double Scr::contentScale = 1, Scr::ContentScale = 1;
int32_t Scr::ContentW = 640, Scr::ContentH = 960, Scr::ContentX = 0, Scr::ContentY = 0;
int32_t Scr::AppH = 960, Scr::ConstH = 960;

namespace {
bool& isBuilt() {
  static bool b = false;
  return b;
}
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

bool Scr::built() { return isBuilt(); }
void Scr::resetForTest() { isBuilt() = false; }

Scr::Scr() {
  if (isBuilt()) return;
  isBuilt() = true;
  const auto& dev = Services::device();
  const std::string os = dev.osName();
  // A desktop Linux reports a name much like a phone's, so its kind tells it apart: it gets
  // the desktop's unscaled logical screen, as Windows and Mac do.
  const bool desktopOs = contains(os, "Windows") || contains(os, "Mac") ||
                         dev.platform() == PlatformKind::DesktopLinux;
  Const::setScreen(os, dev.facts().screenWidth, dev.facts().screenHeight);
  AppH = ConstH = Const::AppH();

  // The desktop runtime shows the stage unscaled, so its full screen is the stage.
  FullW = dev.screenBounds().width;
  FullH = dev.screenBounds().height;
  contentScale = std::min(FullW / 640.0, FullH / double(AppH));
  int32_t vw = dev.visibleBounds().width, vh = dev.visibleBounds().height;
  if (desktopOs) {
    vw = 640;
    vh = AppH;
  }
  ContentScale = desktopOs ? 1.0 : vh / double(AppH);
  if (vw / 640.0 < ContentScale) ContentScale = vw / 640.0;
  ContentW = int32_t(640 * ContentScale);
  ContentH = int32_t(AppH * ContentScale);
  ContentX = int32_t((vw - ContentW) * 0.5);
  ContentY = (contains(os, "iPhone") && Sys::getiOSVersion() >= 7) ? int32_t(FullH - vh) : 0;
}

}  // namespace zen
