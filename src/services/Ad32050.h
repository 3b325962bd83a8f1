#pragma once
#include <memory>
#include <string>

#include "services/HouseAdView.h"

namespace zen {

class Ad_admob;
class Sprite;
class Zenfall;

// The 640 x 100 banner slot at the top or the bottom of the screen: the house banner on a
// Japanese device (the network's banner after five empty pages in a row), the network's
// banner elsewhere where it is supported.
class Ad32050 : public HouseAdView {
 public:
  Ad32050(Stage* st, Zenfall* main, const std::string& URL_iOS, const std::string& URL_Android,
          const std::string& keyword, Ad_admob* ad_admob);
  ~Ad32050() override;

  // "u" top, "d" bottom, "" the current place; delayed, the page loads after 96 frames, not 6.
  void start(const std::string& ud = "", bool delayReloed = false);

  std::string currentUD;  // "" not placed yet
  int32_t checkEEFi = 0;  // the refresh counter
  int32_t ADCHECKiLINE = 30;
  int32_t ADFalseTimes = 0;
  const std::shared_ptr<Sprite>& band() const { return band_; }

  static constexpr int32_t kRefreshFrames = 18000;
  static constexpr int32_t kNotFoundCounter = 17930;

 private:
  void frame() override;
  void pageComplete() override;
  void notFound() override;
  void activated() override;
  void runProbe();

  Ad_admob* admob_;
  std::shared_ptr<Sprite> band_;
  bool refreshing_ = false;
  int32_t loadIn_ = 0;    // frames until the page loads; 0 none pending
  int32_t probeAt_ = -1;  // frames since the page finished; -1 not counting
};

}  // namespace zen
