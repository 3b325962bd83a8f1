#include "RankingFixture.h"

#include "core/Zenfall.h"
#include "platform/web/UrlOpener.h"
#include "services/Sns.h"
#include "toolkit/Select1Dialog.h"

using namespace zen;
using zen::test::RankingTest;

class SnsTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    opener = std::make_shared<RecordingUrlOpener>();
    Services::setUrlOpener(opener);
  }
  Sns& sns() { return *ga->sns; }
  std::vector<std::string> urls() const {
    std::vector<std::string> u;
    for (const auto& o : opener->opened) u.push_back(o.url);
    return u;
  }
  std::shared_ptr<RecordingUrlOpener> opener;
};

namespace {
const std::string kText = "Zenfall LV 100 & #1 50%\n勇者";
const std::string kEncoded = "Zenfall%20LV%20100%20%26%20%231%2050%25%0A%E5%8B%87%E8%80%85";
}  // namespace

TEST(SnsLinks, TheOtherSystemsLinkComesFirstOnIOSAndWindows) {
  EXPECT_EQ(Sns::linksBlock(1, "I", "A"), "\niOS: I\nAndroid: A\n");
  EXPECT_EQ(Sns::linksBlock(0, "I", "A"), "\nAndroid: A\niOS: I\n");
  EXPECT_EQ(Sns::linksBlock(2, "I", "A"), "\nAndroid: A\niOS: I\n");
}

// Without the Twitter app the app address is tried twice, then the web intent opens on the
// 52nd frame with the same text; a tweet the app took (the game went to the background)
// opens nothing more.
TEST_F(SnsTest, TwitterFallsBackToTheWebAfter52Frames) {
  opener->resultForScheme["twitter"] = false;
  sns().twitter(kText);
  const std::string message = UrlCodec::encode(kText + sns().links());
  ASSERT_EQ(urls(), (std::vector<std::string>(2, "twitter://post?message=" + message)));
  EXPECT_NE(message.find(kEncoded), std::string::npos);
  tick(Sns::TwitterWait - 1);
  EXPECT_EQ(opener->opened.size(), 2u);
  tick();
  ASSERT_EQ(opener->opened.size(), 3u);
  EXPECT_EQ(urls()[2], "https://twitter.com/intent/tweet?related=zenfall_game&text=" + message);
  tick(100);
  EXPECT_EQ(opener->opened.size(), 3u);

  opener->opened.clear();
  opener->resultForScheme["twitter"] = true;
  sns().twitter(kText);
  EXPECT_EQ(opener->opened.size(), 1u);
  tick(10);
  driver->deactivate();
  driver->activate();
  tick(100);
  EXPECT_EQ(opener->opened.size(), 1u);
  EXPECT_FALSE(sns().twitterWaiting());
}

// LINE: leaving the app within 60 frames counts as opened (the callback runs once); staying
// shows the not-installed message over the whole app on the 60th frame and runs nothing.
TEST_F(SnsTest, LineCountsOnlyWhenTheAppWasLeft) {
  int opened = 0;
  sns().line(kText, [&] { ++opened; });
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(urls()[0], "line://msg/text/" + UrlCodec::encode(kText + sns().links()));
  tick(Sns::LineWait - 1);
  driver->deactivate();
  driver->activate();
  EXPECT_EQ(opened, 1);
  tick(100);
  EXPECT_EQ(opened, 1);

  sns().line(kText, [&] { ++opened; });
  tick(Sns::LineWait - 1);
  const int before = root->numChildren();
  tick();
  ASSERT_EQ(root->numChildren(), before + 1);
  auto msg = std::dynamic_pointer_cast<Select1Dialog>(root->getChildAt(root->numChildren() - 1));
  ASSERT_TRUE(msg);
  EXPECT_TRUE(showsText(*msg, "LINEがインストールされていません。"));
  driver->deactivate();
  driver->activate();
  EXPECT_EQ(opened, 1);
}

TEST_F(SnsTest, ReviewOpensTheStorePageOfTheSystem) {
  setenv("ZENFALL_STORE_IOS", "https://store.example/ios", 1);
  setenv("ZENFALL_STORE_ANDROID", "https://store.example/android", 1);
  for (int32_t code : {0, 1, 2}) {
    root->iOSAndroid = code;
    sns().reviwe();
  }
  EXPECT_EQ(urls(), (std::vector<std::string>{"https://store.example/ios", "https://store.example/android",
                                              "https://store.example/android"}));
  unsetenv("ZENFALL_STORE_IOS");
  unsetenv("ZENFALL_STORE_ANDROID");
}

// Without settings the review still opens a page: the game's own default for each system,
// the Android one on Windows and the desktop too.
TEST_F(SnsTest, ReviewOpensADefaultStorePageWithoutSettings) {
  unsetenv("ZENFALL_STORE_IOS");
  unsetenv("ZENFALL_STORE_ANDROID");
  for (int32_t code : {0, 1, 2}) {
    root->iOSAndroid = code;
    sns().reviwe();
  }
  EXPECT_EQ(urls(), (std::vector<std::string>{"https://zenfall.example/ios/review",
                                              "https://zenfall.example/android/review",
                                              "https://zenfall.example/android/review"}));
}
