#pragma once
#include <memory>
#include <string>

#include "services/HouseAdView.h"

namespace zen {

class Stage;
class Zenfall;

// The 600 x 500 house rectangle shared by the after-run and game-start overlays. It loads its
// page at once and again on every activation of the app.
class Ad300250 {
 public:
  Ad300250(Stage* st, Zenfall* main, const std::string& URL_iOS, const std::string& URL_Android,
           const std::string& keyword);
  ~Ad300250();

  bool ready() const { return view_.loaded(); }
  void stop() { view_.stop(); }
  void reload() { view_.load(); }

 private:
  HouseAdView view_;
  int64_t activation_ = 0;
};

}  // namespace zen
