#include "services/Sns.h"

#include <cstdlib>

#include "core/Content.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/net/UrlCodec.h"
#include "platform/web/UrlOpener.h"
#include "toolkit/Select1Dialog.h"

namespace zen {

Sns::Sns(Zenfall* main) : main_(main) {
  // A null main is treated as 1, which puts the iOS link first.
  links_ = linksBlock(main_ ? main_->iOSAndroid : 1, setting("ZENFALL_LINK_IOS", "https://zenfall.example/ios"),
                      setting("ZENFALL_LINK_ANDROID", "https://zenfall.example/android"));
}

Sns::~Sns() {
  if (main_) {
    main_->removeEventListener(Event::ENTER_FRAME, this, &Sns::EEF);
    main_->removeEventListener(Event::DEACTIVATE, this, &Sns::deactivated);
  }
}

std::string Sns::setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  // A variable set to an empty string counts as unset and gives the fallback.
  return v && *v ? v : fallback;
}

std::string Sns::storePage(int32_t iOSAndroid) {
  // Like the share links, a page out of the box: the review is counted and saved before this
  // opens it, so there is always one to open.
  return iOSAndroid == 0 ? setting("ZENFALL_STORE_IOS", "https://zenfall.example/ios/review")
                         : setting("ZENFALL_STORE_ANDROID", "https://zenfall.example/android/review");
}

std::string Sns::linksBlock(int32_t iOSAndroid, const std::string& urliOS, const std::string& urlAndroid) {
  if (iOSAndroid == 1) return "\niOS: " + urliOS + "\nAndroid: " + urlAndroid + "\n";
  return "\nAndroid: " + urlAndroid + "\niOS: " + urliOS + "\n";
}

void Sns::watch() {
  if (!main_) return;
  main_->addEventListener(Event::ENTER_FRAME, this, &Sns::EEF);
  main_->addEventListener(Event::DEACTIVATE, this, &Sns::deactivated);
}

void Sns::unwatchIfIdle() {
  if (!main_ || twitterOn_ || lineOn_) return;
  main_->removeEventListener(Event::ENTER_FRAME, this, &Sns::EEF);
  main_->removeEventListener(Event::DEACTIVATE, this, &Sns::deactivated);
}

void Sns::twitter(const std::string& txt) {
  tweet_ = txt + links_;
  // The count starts before the address is opened, so a deactivation that comes during open is
  // already heard.
  twitterApp();
  // An address that the system cannot open is the app's refusal: one more try, then the
  // web page follows after the wait.
  if (!Services::urlOpener().open("twitter://post?message=" + UrlCodec::encode(tweet_), true)) {
    twitterApp();
    if (!Services::urlOpener().open("twitter://post?message=" + UrlCodec::encode(tweet_), true))
      Trace::line("share: no app took the tweet");
  }
}

void Sns::twitterApp() {
  twitterCount_ = 0;
  twitterOn_ = true;
  watch();
}

void Sns::twitterWeb() {
  const std::string url = setting("ZENFALL_TWEET_INTENT", "https://twitter.com/intent/tweet") + "?related=" +
                          UrlCodec::encode(setting("ZENFALL_TWITTER_ACCOUNT", "zenfall_game")) +
                          "&text=" + UrlCodec::encode(tweet_);
  Services::urlOpener().open(url, true);
}

void Sns::line(const std::string& txt, std::function<void()> lineOkFunc) {
  lineOkFunc_ = std::move(lineOkFunc);
  lineCount_ = 0;
  lineOn_ = true;
  watch();
  Services::urlOpener().open("line://msg/text/" + UrlCodec::encode(txt + links_), true);
}

void Sns::EEF(Event&) {
  if (twitterOn_ && ++twitterCount_ >= TwitterWait) {
    twitterOn_ = false;
    twitterWeb();
  }
  if (lineOn_ && ++lineCount_ >= LineWait) {
    lineOn_ = false;
    // Dropped uncalled: the share did not leave the game, so a later deactivation must not report
    // it.
    lineOkFunc_ = nullptr;
    // Over the whole app, scaled and placed like the hub's own dialogs.
    auto d = make<Select1Dialog>("LINEがインストールされていません。");
    if (main_ && main_->co) {
      d->setScaleX(main_->co->scaleX());
      d->setScaleY(main_->co->scaleY());
      // The dialog's own offset is scaled along with it: with co at x 20 and scale 0.5, an offset
      // of 40 lands at 20 + 40 * 0.5 = 40.
      d->setX(main_->co->x() + d->x() * main_->co->scaleX());
      d->setY(main_->co->y() + d->y() * main_->co->scaleY());
    }
    if (main_) main_->addChild(d);
  }
  unwatchIfIdle();
}

void Sns::deactivated(Event&) {
  // Whatever sent the app to the background, the share has left the game.
  twitterOn_ = false;
  if (lineOn_) {
    lineOn_ = false;
    // The callback is moved out before it runs, so one that starts another LINE share does not
    // have its new callback cleared here.
    auto f = std::move(lineOkFunc_);
    lineOkFunc_ = nullptr;
    if (f) f();
  }
  unwatchIfIdle();
}

void Sns::reviwe() {
  // A page that cannot be opened shows nothing.
  if (!Services::urlOpener().open(storePage(main_ ? main_->iOSAndroid : 1)))
    Trace::line("review: the store page did not open");
}

}  // namespace zen
