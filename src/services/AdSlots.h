#pragma once
#include <memory>
#include <string>

#include "services/HouseAdView.h"

namespace zen {

class Ad_admob;
class Stage;
class Zenfall;

// The 640 x 100 banner slot: the house banner page, with the advertising network's banner
// when the page cannot be shown.
class Ad32050 {
 public:
  Ad32050(Stage* st, Zenfall* main, const std::string& URL_iOS, const std::string& URL_Android,
          const std::string& keyword, Ad_admob* ad_admob);
  void start();
  void stop();
  bool showing() const { return showing_; }

 private:
  HouseAdView view_;
  Ad_admob* admob_;
  bool showing_ = false;
};

// An icon strip in a web view.
class AdIco {
 public:
  AdIco(Stage* st, Zenfall* main, int32_t icoSize, int32_t icoTimes, const std::string& urlStr,
        const std::string& keyword, const std::string& c1, const std::string& c2);
  void start();
  void stop();
  int32_t icoSize, icoTimes;
  std::string c1, c2;

 private:
  HouseAdView view_;
};

}  // namespace zen
