/*
 * Picks one logical height from the screen facts and answers the layout questions from it. The
 * facts and the height live in function-local statics, and the height stays empty until AppH() is
 * first asked. setScreen() therefore has to run before anything that reads the height, because
 * later calls are ignored.
 */
#include "core/Const.h"

#include <optional>

namespace zen {
namespace {
struct ScreenSource {
  std::string osName;
  double rx = 640, ry = 960;
};
ScreenSource& source() {
  static ScreenSource s;
  return s;
}
std::optional<int32_t>& fixedH() {
  static std::optional<int32_t> h;
  return h;
}
}  // namespace

int32_t Const::heightFor(const std::string& osName, double rx, double ry) {
  if (osName.find("Windows") != std::string::npos || osName.find("Mac OS") != std::string::npos)
    return 960;
  // The smaller ratio is the scale at which 640 x 960 fits. At 1080 x 1920 it is 1.6875, and 1080
  // * 1.6875 = 1822.5 fits in 1920, so the height is 1080.
  double s = rx / 640 < ry / 960 ? rx / 640 : ry / 960;
  return 1080 * s <= ry ? 1080 : 960;
}

void Const::setScreen(const std::string& osName, double rx, double ry) {
  if (fixedH()) return;  // never changes once used
  source() = {osName, rx, ry};
}

void Const::setAppHForTest(int32_t h) { fixedH() = h; }
void Const::resetForTest() {
  fixedH().reset();
  source() = {};
}

int32_t Const::AppH() {
  if (!fixedH()) fixedH() = heightFor(source().osName, source().rx, source().ry);
  return *fixedH();
}

int32_t Const::PGamenH() { return AppH() == 960 ? 0 : 120; }
int32_t Const::GamenH01() { return AppH() == 960 ? 0 : 1; }
int32_t Const::Gamen2Get(int32_t y1, int32_t y2) { return AppH() == 960 ? y1 : y2; }
double Const::GN2Get(double y1, double y2) { return AppH() == 960 ? y1 : y2; }

std::string Const::getAppVar() { return ZEN_APP_VERSION; }

int32_t Const::getAppVarInt() {
  const std::string v = getAppVar();
  std::string digits;
  // Reads fixed positions, so each part of the version must be a single digit.
  for (std::size_t i : {0u, 2u, 4u})
    if (i < v.size()) digits += v[i];
  int32_t n = 0;
  for (char c : digits)
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  return n;
}

}  // namespace zen
