/*
 * Builds the parts of a slot's request: sizes in screen pixels, the design scale derived from
 * them, the page address and the query string. A caller turns logical sizes into pixels first,
 * passes them with the result of den to scale, and puts the scale into a Query. The address and
 * the query are separate strings that the caller joins.
 */
#include "services/AdRequest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/Numbers.h"
#include "platform/net/UrlCodec.h"

namespace zen::AdRequest {

namespace {

// Cutting to a whole number as the page's numbers were cut: infinity and NaN give 0.
double cut(double v) { return std::isfinite(v) ? double(toInt(v)) : 0.0; }

}  // namespace

std::string serverBase() {
  const char* env = std::getenv("ZENFALL_AD_SERVER");
  // An empty setting counts as unset, so base is never empty when back() reads it.
  std::string base = env && *env ? env : "http://127.0.0.1:8135/";
  if (base.back() != '/') base += '/';
  return base;
}

int32_t screenPixels(double logical, double contentScale) { return toInt(std::round(logical * contentScale)); }

double den(double density, bool iOS) { return iOS ? 4.0 / density : density; }

// The smaller of the two ratios wins, so the design fits both ways. A banner of 750 x 120 pixels
// with den 2 gives 1.171875 across and 1.2 down; the first becomes 1172.375, is cut to 1172 and
// returns 1.172.
double scale(AdKind kind, int32_t W, int32_t H, double den) {
  double s = 0;
  switch (kind) {
    case AdKind::Banner: s = std::min(W / den / 320.0, H / den / 50.0); break;
    case AdKind::Rectangle: s = std::min((W / den + 0.01) / 300.0, (H / den + 0.01) / 250.0); break;
    case AdKind::Icon: s = std::min(W / den / 40.0, H / den / 40.0); break;
  }
  return cut(s * 1000 + 0.5) / 1000;
}

int32_t iconEdge(int32_t sizeCode) { return sizeCode == 0 ? 118 : sizeCode == 1 ? 104 : 80; }

std::string number(double v) { return formatNumber(v); }

std::string query(AdKind kind, const Query& q) {
  auto e = [](const std::string& s) { return UrlCodec::encode(s); };
  std::string out = "?s=" + e(number(q.s)) + "&r=" + e(number(q.r)) + "&d=" + e(number(q.d));
  if (kind == AdKind::Icon) {
    out += "&isize=" + e(number(q.isize)) + "&itimes=" + e(number(q.itimes)) + "&c1=" + e(q.c1) + "&c2=" + e(q.c2) +
           "&v=" + e(number(q.v));
  }
  return out + "&l=" + e(q.l);
}

// Nothing is put between base and the path, so base must end in a slash, as serverBase ensures.
std::string pageAddress(const std::string& base, int32_t iOSAndroid, AdKind kind) {
  const char* k = kind == AdKind::Banner ? "32050" : kind == AdKind::Rectangle ? "300250" : "icon";
  return base + "app_ad/Zenfall/v135/ad_1_" + (iOSAndroid == 0 ? "ios" : "android") + "_" + k + ".php";
}

}  // namespace zen::AdRequest
