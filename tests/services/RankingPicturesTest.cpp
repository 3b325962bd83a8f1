/*
 * Walks the leaderboard through its screens at each of two heights and renders the stage to a PNG
 * at each stop. Server replies are made up and handed to the fake HTTP client, so every reply has
 * to follow the wait for its request. The steps build on each other: later pictures rely on the
 * lists loaded earlier.
 */
#include <cstdlib>

#include "RankingFixture.h"
#include "core/L.h"
#include "platform/render/Renderer.h"
#include "services/RankingAndroidWrite.h"
#include "toolkit/BlButton.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::RankingTest;

// Developer pictures of the leaderboard: ZEN_RANKING_PICTURES=prefix ./test_services
// writes prefix-<height>-choice.png, -name.png, -week.png (scrolled into its second page) and
// -all.png, in both screen heights.
class RankingPictures : public RankingTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  // The fixture's SetUp reads this before launching, so the game starts at the tested height.
  int32_t screenHeight() const override { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Heights, RankingPictures, ::testing::Values(960, 1080), ::testing::PrintToStringParamName());

TEST_P(RankingPictures, Pictures) {
  const char* prefix = std::getenv("ZEN_RANKING_PICTURES");
  if (!prefix) GTEST_SKIP() << "set ZEN_RANKING_PICTURES to write the pictures";
  ASSERT_EQ(Const::AppH(), GetParam());
  Renderer r;
  // A failed write returns from the lambda only; the test is marked failed but goes on to the next
  // picture.
  auto shot = [&](const std::string& name) {
    ASSERT_TRUE(Renderer::writePng(r.renderToImage(*stage),
                                   std::string(prefix) + "-" + std::to_string(GetParam()) + "-" + name + ".png"));
  };
  ga->ranking->Open(nullptr);
  tick();
  shot("choice");
  tap(*top<SelectDialog>()->buttons()[0]);
  ticksUntilSent(1);
  const char* names[] = {"勇者ああああ", "Zephyr", "용사킹", "レベル上げ職人", "ｎａｍｅｌｅｓｓ", "Hero", "老王", "Ñandú"};
  UrlVariables p;
  p.append("counta", "50");
  p.append("myscore", "123456");
  p.append("myrank", "57");
  for (int i = 0; i < 50; ++i) {
    p.append("sname" + std::to_string(i), names[i % 8]);
    // Scores fall from 600000 to 418700 at row 49, so the second page, starting at 415000,
    // continues the order.
    p.append("sscore" + std::to_string(i), std::to_string(600000 - i * 3700));
  }
  http->replyVariables(http->lastId(), p);
  tick();
  auto win = reader(0).win();
  ASSERT_TRUE(dragUntilLoading(*win));
  ticksUntilSent(2);
  UrlVariables p2;
  p2.append("counta", "20");
  for (int i = 0; i < 20; ++i) {
    p2.append("sname" + std::to_string(i), names[(i + 3) % 8]);
    p2.append("sscore" + std::to_string(i), std::to_string(415000 - i * 1000));
  }
  http->replyVariables(http->lastId(), p2);
  // Leftover scroll velocity carries the list into the new rows before the picture.
  tick(30);
  shot("week");
  tap(*win->allButton());
  ticksUntilSent(3);
  http->replyVariables(http->lastId(), p);
  tick(2);
  shot("all");
  tap(*win->closeButton());
  L::LNum = 1;  // the labels of the other languages
  // The ALL list comes from the cache, so no reply is needed here.
  ga->ranking->Open(nullptr, 0);
  tick(2);
  shot("en-all");
  tap(*win->closeButton());
  L::LNum = 0;
  ga->gdata->hardmode = 0;
  ga->ranking->AddScore(123456, 1);
  tick();
  shot("name");
}
