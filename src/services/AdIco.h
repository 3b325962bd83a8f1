#pragma once
#include <cstdint>
#include <string>

#include "platform/web/WebView.h"
#include "services/HouseAdView.h"

namespace zen {

class Zenfall;

// A strip of one or two square house-advertisement icons. Placed and loaded by start(),
// shown and hidden by the screens; hidden for good once a page asks for it.
class AdIco : public HouseAdView {
 public:
  AdIco(Stage* st, Zenfall* main, int32_t icoSize, int32_t icoTimes, const std::string& urlStr,
        const std::string& keyword, const std::string& c1, const std::string& c2);
  ~AdIco() override;

  // Places the strip ("u" top, "d" bottom, "" the current place) with offsets in screen
  // pixels and loads its page 6 frames later; whether it shows is left as it was.
  void start(const std::string& ud = "", double ty = 0, double tx = 0);
  void adVisibleOn();
  void adVisibleOff();
  void stop();

  int32_t icoSize, icoTimes;
  std::string c1, c2;
  std::string currentUD;
  bool mihyouziOn = false;  // the hide switch; lasts until the process ends

 private:
  void frame() override;
  void hideCheck() override;
  void activated() override;

  Zenfall* main_;
  WebViewport top_, bottom_;
  int32_t loadIn_ = 0;
};

}  // namespace zen
