#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/ListenerOwner.h"

namespace zen {

class Event;
class Zenfall;

// Sharing a text through the Twitter and LINE apps (Twitter falling back to its web page) and
// the app's store review page. The callers count the shares; this only opens the addresses.
class Sns : public ListenerOwner {
 public:
  // Frames the Twitter app has to take the post before the web page opens instead.
  static constexpr int32_t TwitterWait = 52;
  // Frames within which leaving the app counts as LINE having opened.
  static constexpr int32_t LineWait = 60;

  explicit Sns(Zenfall* main);
  ~Sns() override;

  void twitter(const std::string& txt);
  void line(const std::string& txt, std::function<void()> lineOkFunc);
  // Opens the app's store review page outside the app.
  void reviwe();

  // Settings (the environment), each with a default: the store pages for the review
  // (ZENFALL_STORE_IOS on iOS, ZENFALL_STORE_ANDROID on every other system), the short links
  // of the shares (ZENFALL_LINK_IOS, ZENFALL_LINK_ANDROID), Twitter's web intent
  // (ZENFALL_TWEET_INTENT) and the account offered with a post (ZENFALL_TWITTER_ACCOUNT).
  static std::string storePage(int32_t iOSAndroid);
  static std::string setting(const char* name, const char* fallback);

  // The links under every share: the other system's link first on iOS and Windows.
  static std::string linksBlock(int32_t iOSAndroid, const std::string& urliOS, const std::string& urlAndroid);
  const std::string& links() const { return links_; }
  bool twitterWaiting() const { return twitterOn_; }
  bool lineWaiting() const { return lineOn_; }

 private:
  void twitterApp();
  void twitterWeb();
  void watch();
  void unwatchIfIdle();
  void EEF(Event& e);
  void deactivated(Event& e);

  Zenfall* main_;
  std::string links_;
  std::string tweet_;
  int32_t twitterCount_ = 0;
  bool twitterOn_ = false;
  std::function<void()> lineOkFunc_;
  int32_t lineCount_ = 0;
  bool lineOn_ = false;
};

}  // namespace zen
