#include "RankingFixture.h"

#include "core/SoData.h"
#include "platform/app/StageDriver.h"
#include "services/RankingAndroidWrite.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectInputDialog.h"

using namespace zen;
using zen::test::RankingTest;


class RankingWrite : public RankingTest {
 protected:
  void type(const std::string& text) {
    auto d = top<SelectInputDialog>();
    ASSERT_TRUE(d);
    auto& tf = *d->inputField();
    tf.caretToEnd();
    while (!tf.text().empty()) tf.backspace();
    tf.insertText(text);
    tap(*d->okButton());
  }
  RankingAndroidWrite& writer() { return ga->ranking->android().writer(); }
  // Fills both boards' weekly lists with one page each.
  void fillBoth() {
    for (int b : {0, 1}) {
      reader(b).week.dataDelete();
      reader(b).week.addPage(page(0, 5), "me");
    }
  }
};

// The name entry: prefilled, stripped of "#", "%" and "&", stored at once, asked again while
// empty; the request follows 30 frames after the cover, to the board of the run, and carries
// the registration fields; one message ends it.
TEST_F(RankingWrite, NameEntryThenRegistration) {
  ga->gamesavedata->playername = "";
  ga->gdata->hardmode = 0;
  ga->gdata->lv = 4321;
  fillBoth();
  ga->ranking->AddScore(4321, 77);
  // Only the normal board's lists were cleared.
  EXPECT_EQ(reader(0).week.getTimes(), 0);
  EXPECT_EQ(reader(1).week.getTimes(), 5);
  auto d = top<SelectInputDialog>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->inputField()->text(), "名無し");
  type("#%&");
  EXPECT_EQ(ga->gamesavedata->playername, std::optional<std::string>(""));
  auto again = top<SelectInputDialog>();
  ASSERT_TRUE(again);
  EXPECT_NE(again, d);
  EXPECT_EQ(again->inputField()->text(), "名無し");
  EXPECT_FALSE(writer().coverShown());
  type("A#b%c&");
  EXPECT_EQ(ga->gamesavedata->playername, std::optional<std::string>("Abc"));
  EXPECT_EQ(device.store("sodata")->flushed.at("playername"), StoreValue(std::string("Abc")));
  EXPECT_TRUE(writer().coverShown());
  EXPECT_EQ(ticksUntilSent(1), RankingAndroidWrite::SendDelay + 1);
  EXPECT_EQ(sentScript(0), "S1Write.php");
  EXPECT_EQ(http->sent[0].request.fields.size(), 64u);
  EXPECT_EQ(sentField(0, "s_name"), "Abc");
  EXPECT_EQ(sentField(0, "s_score"), "4321");
  EXPECT_EQ(sentField(0, "s_check"), "77");
  EXPECT_EQ(sentField(0, "s_id"), "4242");
  EXPECT_EQ(sentField(0, "s_os"), "2");
  EXPECT_EQ(sentField(0, "s_lan"), "ja");
  EXPECT_EQ(sentField(0, "s_nowlv"), "4321");
  http->replyVariables(http->lastId(), {{"anything", "at all"}});
  tick();
  EXPECT_FALSE(writer().coverShown());
  auto msg = top<Select1Dialog>();
  ASSERT_TRUE(msg);
  EXPECT_EQ(count<Select1Dialog>(), 1);
  tap(*msg->button());
  EXPECT_EQ(count<Select1Dialog>(), 0);
}

// Outcomes of the registration request: only a reply counts as registered; a hard run goes
// to the hard board and leaves the normal board's lists; a score of 0 is posted too; a
// stored name is offered again.
TEST_F(RankingWrite, OutcomesAndBoards) {
  struct Case {
    const char* what;
    int32_t hardmode;
    int32_t score;
    std::function<void(FakeHttpClient&, HttpRequestId)> answer;
    const char* script;
    bool registered;
  };
  const Case cases[] = {
      {"a reply of any content", 0, 0, [](FakeHttpClient& h, HttpRequestId id) { h.replyVariables(id, {}); },
       "S1Write.php", true},
      {"a transport error", 1, 9, [](FakeHttpClient& h, HttpRequestId id) { h.replyError(id); }, "S2Write.php", false},
      {"a refusal", 1, 9, [](FakeHttpClient& h, HttpRequestId id) { h.replyError(id, HttpOutcome::SecurityError); },
       "S2Write.php", false},
      {"404", 0, 9, [](FakeHttpClient& h, HttpRequestId id) { h.replyVariables(id, {}, 404); }, "S1Write.php", false},
      {"503", 1, 9, [](FakeHttpClient& h, HttpRequestId id) { h.replyVariables(id, {}, 503); }, "S2Write.php", false},
  };
  for (const auto& c : cases) {
    http->sent.clear();
    fillBoth();
    ga->gdata->hardmode = c.hardmode;
    ga->ranking->AddScore(c.score, 1);
    EXPECT_EQ(reader(c.hardmode).week.getTimes(), 0) << c.what;
    EXPECT_EQ(reader(1 - c.hardmode).week.getTimes(), 5) << c.what;
    auto d = top<SelectInputDialog>();
    ASSERT_TRUE(d) << c.what;
    EXPECT_EQ(d->inputField()->text(), "me") << c.what;
    tap(*d->okButton());
    ASSERT_EQ(ticksUntilSent(1), RankingAndroidWrite::SendDelay + 1) << c.what;
    EXPECT_EQ(sentScript(0), c.script) << c.what;
    EXPECT_EQ(sentField(0, "s_score"), std::to_string(c.score)) << c.what;
    c.answer(*http, http->lastId());
    tick();
    auto msg = top<Select1Dialog>();
    ASSERT_TRUE(msg) << c.what;
    EXPECT_FALSE(writer().coverShown());
    EXPECT_EQ(writer().pendingScore(), -1);
    // The Japanese message of each outcome, found through the dialog's own text.
    EXPECT_TRUE(showsText(*msg, c.registered ? "ランキングに登録しました。"
                                             : "通信エラーによりランキングに\n登録できませんでした。"))
        << c.what;
    tap(*msg->button());
    tick(60);
    EXPECT_EQ(http->sent.size(), 1u) << c.what << ": a failed registration is not retried";
  }
}
