#pragma once
#include <cstdint>
#include <string>

namespace zen {

// The three kinds of house-advertisement slot.
enum class AdKind { Banner, Rectangle, Icon };

// What a slot asks the advertisement server for: its size on the screen, the scale at which
// the page draws its design, and the fixed request address. Pure functions of plain values.
namespace AdRequest {

// The advertisement server's base address (scheme, host, closing slash): the setting
// ZENFALL_AD_SERVER, else the local game server.
std::string serverBase();

// Logical pixels to screen pixels, rounded to the nearest whole pixel.
int32_t screenPixels(double logical, double contentScale);

// The page's density divisor: the density, or 4 over it on iOS.
double den(double density, bool iOS);

// The design scale s for a slot of W x H screen pixels, rounded half up to three decimals.
// An infinite quotient (a density of 0) gives 0.
double scale(AdKind kind, int32_t W, int32_t H, double den);

// The edge of one icon for the strip's size code: 0 gives 118, 1 gives 104, else 80.
int32_t iconEdge(int32_t sizeCode);

// A number in its shortest decimal form: no decimal point for whole values, no trailing zeros.
std::string number(double v);

struct Query {
  double s = 0;
  int32_t r = 0;
  double d = 0;
  // Icon strips only.
  int32_t isize = 0, itimes = 0;
  std::string c1, c2;
  int32_t v = 0;
  std::string l;
};

// The query string of a slot of that kind, every value percent-encoded.
std::string query(AdKind kind, const Query& q);

// base + "app_ad/Zenfall/v135/ad_1_" + system + "_" + kind + ".php"; system is "ios" for the
// platform code 0, else "android".
std::string pageAddress(const std::string& base, int32_t iOSAndroid, AdKind kind);

}  // namespace AdRequest

}  // namespace zen
