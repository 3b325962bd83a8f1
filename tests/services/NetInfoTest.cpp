#include "RankingFixture.h"

#include "core/SoData.h"
#include "platform/web/UrlOpener.h"
#include "services/NetInfo.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::RankingTest;

namespace {
UrlVariables notice(const std::string& id, std::optional<std::string> idtimes, const std::string& url = "https://zenfall.example/news") {
  UrlVariables v{{"InfoOn", "1"}, {"id", id}, {"url", url}, {"content", "New maps!"}, {"bl1", "Open"}, {"bl2", "Later"}};
  if (idtimes) v.append("idtimes", *idtimes);
  return v;
}
}  // namespace

class NetInfoTest : public RankingTest {
 protected:
  NetInfo& net() { return *ga->netInfo; }
  // Asks (the wait between requests let pass) and answers with `reply`; true when a notice shows.
  bool receive(const UrlVariables& reply, int32_t status = 200) {
    net().setFrameCountForTest(NetInfo::Interval + 1);
    const size_t before = http->sent.size();
    net().readStart();
    EXPECT_EQ(http->sent.size(), before + 1);
    http->replyVariables(http->lastId(), reply, status);
    tick();
    auto d = top<Select2YNDialog>();
    if (!d) return false;
    tap(*d->noButton());
    return true;
  }
  std::optional<int32_t> count(const std::string& id) {
    auto& s = *device.store("sodata");
    auto it = s.flushed.find("NetInfo" + id);
    if (it == s.flushed.end()) return std::nullopt;
    return std::get<int32_t>(it->second);
  }
};

// The first title of a launch has asked already; the next request waits until more than
// 18,000 frames have passed since the last one, and carries the player and the build.
TEST_F(NetInfoTest, AsksOnceThenWaits) {
  EXPECT_LT(net().frameCount(), 100);
  net().readStart();
  EXPECT_TRUE(http->sent.empty());
  net().setFrameCountForTest(NetInfo::Interval + 1);
  net().readStart();
  ASSERT_EQ(http->sent.size(), 1u);
  EXPECT_EQ(sentScript(0), "Info.php");
  EXPECT_EQ(sentField(0, "sid"), "4242");
  EXPECT_EQ(sentField(0, "s_lan"), "ja");
  EXPECT_EQ(sentField(0, "s_os"), "2");
  EXPECT_EQ(sentField(0, "s_varstr"), "1.3.5");
  EXPECT_EQ(sentField(0, "s_var"), "135");
  EXPECT_EQ(net().frameCount(), 0);
  tick(10);
  EXPECT_EQ(net().frameCount(), 10);
  net().readStart();
  EXPECT_EQ(http->sent.size(), 1u);
  // A failed request leaves the wait as the request set it.
  http->replyError(http->lastId());
  tick();
  net().setFrameCountForTest(NetInfo::Interval);
  net().readStart();
  EXPECT_EQ(http->sent.size(), 1u);
  tick();
  net().readStart();
  EXPECT_EQ(http->sent.size(), 2u);
}

// Receptions are counted per id in the save, whether shown or not; an id is shown while its
// count is below idtimes. Replies without a notice, with an id that could not be a key, or
// that failed change nothing.
TEST_F(NetInfoTest, CountsAndShowsPerId) {
  struct Step {
    const char* what;
    UrlVariables reply;
    int32_t status;
    bool shown;
    const char* id;
    std::optional<int32_t> count;
  };
  const Step steps[] = {
      {"first reception of idtimes 1", notice("a", "1"), 200, true, "a", 0},
      {"second reception", notice("a", "1"), 200, false, "a", 1},
      {"third", notice("a", "1"), 200, false, "a", 2},
      {"a second id counts apart", notice("b-2", "2"), 200, true, "b-2", 0},
      {"and shows twice", notice("b-2", "2"), 200, true, "b-2", 1},
      {"but not three times", notice("b-2", "2"), 200, false, "b-2", 2},
      {"idtimes 0 is counted, never shown", notice("z", "0"), 200, false, "z", 0},
      {"no idtimes is counted, never shown", notice("y", std::nullopt), 200, false, "y", 0},
      {"InfoOn 0", UrlVariables{{"InfoOn", "0"}, {"id", "x"}, {"idtimes", "5"}}, 200, false, "x", std::nullopt},
      {"no id", UrlVariables{{"InfoOn", "1"}, {"idtimes", "5"}, {"content", "c"}}, 200, false, "", std::nullopt},
      {"an id with a dot", notice("../x", "5"), 200, false, "../x", std::nullopt},
      {"an id of 33 characters", notice(std::string(33, 'q'), "5"), 200, false, "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", std::nullopt},
      {"a 503", notice("w", "5"), 503, false, "w", std::nullopt},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(receive(s.reply, s.status), s.shown) << s.what;
    EXPECT_EQ(count(s.id), s.count) << s.what;
  }
}

// The first button opens the notice's address outside, only when it is a web address; the
// labels are the server's.
TEST_F(NetInfoTest, TheFirstButtonOpensWebAddressesOnly) {
  auto opener = std::make_shared<RecordingUrlOpener>();
  Services::setUrlOpener(opener);
  for (const char* url : {"https://zenfall.example/news", "javascript:alert(1)", "file:///etc/passwd", "HTTP://x.example/"}) {
    net().setFrameCountForTest(NetInfo::Interval + 1);
    net().readStart();
    http->replyVariables(http->lastId(), notice(std::string("n") + std::to_string(opener->opened.size()) + url[0], "1", url));
    tick();
    auto d = top<Select2YNDialog>();
    ASSERT_TRUE(d) << url;
    EXPECT_EQ(d->yesButton()->TF->text(), "Open");
    EXPECT_EQ(d->noButton()->TF->text(), "Later");
    const size_t before = opener->opened.size();
    tap(*d->yesButton());
    EXPECT_EQ(d->parent(), nullptr);
    const bool web = std::string(url).rfind("http", 0) == 0 || std::string(url).rfind("HTTP", 0) == 0;
    ASSERT_EQ(opener->opened.size(), before + (web ? 1 : 0)) << url;
    if (web) {
      EXPECT_EQ(opener->opened.back().url, url);
    }
  }
}
