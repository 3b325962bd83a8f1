#pragma once
#include <string>

namespace zen {

class Zenfall;

// Sharing and store links.
class Sns {
 public:
  explicit Sns(Zenfall* main);
  // Opens the app's store review page outside the app.
  void reviwe();
  // The store page addresses are settings (ZENFALL_STORE_IOS, ZENFALL_STORE_ANDROID).
  static std::string storePage(int32_t iOSAndroid);

 private:
  Zenfall* main_;
};

}  // namespace zen
