// The win's count-up pace, level step and gold count, its close, the boss refunds and the
// loss's points.
#include <gtest/gtest.h>

#include "battle/BattleResultRules.h"

#include <string>

using namespace zen;
using namespace zen::battle;

namespace {

TEST(BattleResultRules, PaceOfTheLevelUps) {
  // done is the number of levels already handed out and lv the current level, which limits n to
  // 100 x lv: a backlog of 100000 gives 100 at level 1 and 300 at level 3, but 1052 when the cap
  // is far away. Between 9220 and 9221 k goes from 39 to 40 and n drops from 98 to 97; k is still
  // 40 for the larger backlogs.
  struct Case { double L; int32_t done, lv; int32_t k; int64_t n; };
  const Case cases[] = {{1000, 0, 1000, 13, 14}, {100000, 0, 100000, 40, 1052}, {100000, 0, 1, 40, 100},
                        {100000, 0, 3, 40, 300}, {9221, 0, 100000, 40, 97},    {9220, 0, 100000, 39, 98},
                        {64, 0, 1000, 3, 1},     {65, 0, 1000, 3, 2},          {0, 0, 1000, 0, 1},
                        // The cap of 100 x level needs 64 bits past level 21,474,836.
                        {1e15, 0, 30000000, 40, 3000000000LL}};
  for (const auto& c : cases) {
    // Held experience is L x 100 at 100 per level. The extra 1 still to hand out keeps L from
    // being forced to 0, and its hundredth of a level is cut off.
    const Pace p = paceOf(c.L * 100, 1, 100, c.done, c.lv);
    EXPECT_EQ(p.k, c.k) << c.L;
    EXPECT_EQ(p.n, c.n) << c.L;
    // Catches a cap that wrapped in 32 bits, and an n of 0, with which the count-up would make no
    // progress.
    EXPECT_GT(p.n, 0) << c.L;
  }
  // L counts held plus still to hand out; nothing left to hand out is L = 0.
  EXPECT_EQ(paceOf(50, 60, 100, 0, 1).L, 1);
  EXPECT_EQ(paceOf(50, 0, 100, 0, 1).L, 0);
  // L is 1000 / 100 = 10, so p is (4 + 1) / (10 + 1). With 40 done the same quotient would be 41 /
  // 11, so p stops at 1.
  EXPECT_DOUBLE_EQ(paceOf(0, 1000, 100, 4, 1).p, 5 / 11.0);
  EXPECT_DOUBLE_EQ(paceOf(0, 1000, 100, 40, 1).p, 1);
}

TEST(BattleResultRules, GoldCountEndsOnTheSumNeverAbove) {
  struct Case { int32_t money, gold; int32_t frames; };
  const Case cases[] = {{1000, 600, 120}, {0, 7, 120}, {2147483000, 2000000000, 1}};
  for (const auto& c : cases) {
    const int32_t sum = moneyAfterWin(c.money, c.gold);
    // The fractional count is carried apart from the whole money: 7 gold over 120 frames is about
    // 0.06 a frame, which an integer would lose each time.
    double h = c.money;
    int32_t money = c.money, frames = 0;
    // Allowing a 121st frame lets a count that is too slow fail the limit below instead of looping
    // forever.
    while (money != sum && frames <= 120) {
      const GoldCount g = goldStep(h, c.gold, sum, 0);
      // With p = 0 the gold is spread over 120 frames: 600 / 120 = 5, hence 1005 after the first.
      // In the last case one step is over 16 million while only 647 fit below the int32 maximum,
      // so it ends in one frame.
      if (frames == 0 && c.gold == 600) {
        EXPECT_EQ(g.money, 1005);
      }
      EXPECT_LE(g.money, sum);
      EXPECT_EQ(g.getG, sum - g.money);
      h = g.herogNumber;
      money = g.money;
      ++frames;
    }
    EXPECT_EQ(money, sum) << c.gold;
    EXPECT_LE(frames, c.frames) << c.gold;
  }
  EXPECT_EQ(moneyAfterWin(2147483000, 2000000000), 2147483647);
  // With the backlog handed out (p = 1) the gold counts in 60 frames.
  EXPECT_DOUBLE_EQ(goldStep(0, 600, 600, 1).herogNumber, 10);
}

// A run on a level table where every level needs 100 more than the last (level 1: 100), its
// cap holding the level at `cap`.
struct TableRun {
  int32_t lv = 1, cap = 1000000;
  double need() const { return 100.0 * lv; }
  LevelUpFn up() {
    return [this] {
      if (lv > cap) return LevelUp{false, need()};
      ++lv;
      return LevelUp{true, need()};
    };
  }
};

std::string str(const LevelStep& s) {
  auto n = [](double v) { return std::to_string(int64_t(v)); };
  return "nokori " + n(s.nokori) + " toHandOut " + n(s.toHandOut) + " levels " + std::to_string(s.levels) +
         " popups " + std::to_string(s.popups) + (s.done ? " done" : "");
}

TEST(BattleResultRules, LevelStepPaysEachLevelsRequirement) {
  struct Case {
    double held, gained;
    int32_t lv, cap;
    int64_t passes;
    std::string after;
  };
  const Case cases[] = {
      // Pays for no level: everything is handed out at once, held 60 of 100.
      {20, 40, 1, 1000000, 1, "nokori 60 toHandOut 0 levels 0 popups 0 done"},
      // Exactly one level: gained, and the experience held becomes 0.
      {0, 100, 1, 1000000, 5, "nokori 0 toHandOut 0 levels 1 popups 1 done"},
      // 100 + 200 + 300 paid and 50 left over, with passes to spare.
      {0, 650, 1, 1000000, 10, "nokori 50 toHandOut 0 levels 3 popups 3 done"},
      // The frame's passes run out first: the rest waits for the next frame.
      {0, 650, 1, 1000000, 2, "nokori 350 toHandOut 350 levels 2 popups 2"},
      // Popups for the first five passes only.
      {0, 100000, 1, 1000000, 7, "nokori 97200 toHandOut 97200 levels 7 popups 5"},
      // At the cap a pass still pays its requirement (200, unchanged) but counts no level.
      {0, 350, 2, 1, 5, "nokori 150 toHandOut 0 levels 0 popups 0 done"},
      // What is held counts towards the levels, and only what was gained is handed out.
      {150, 100, 1, 1000000, 5, "nokori 150 toHandOut 0 levels 1 popups 1 done"},
      // Nothing left to hand out: the step does nothing.
      {60, 0, 1, 1000000, 5, "nokori 60 toHandOut 0 levels 0 popups 0"},
  };
  for (const auto& c : cases) {
    TableRun run{c.lv, c.cap};
    EXPECT_EQ(str(levelStep(c.held + c.gained, c.gained, run.need(), c.passes, run.up())), c.after)
        << c.held << " + " << c.gained << " at " << c.lv;
  }
}

TEST(BattleResultRules, CountUpCountsGoldWithinFrame120ThenFinalisesOnce) {
  struct Case {
    int32_t f, money, sum;
    double toHandOut;
    bool finished;
    CountUpStep step;
  };
  const Case cases[] = {
      {0, 0, 600, 0, false, CountUpStep::Gold},       // gold to count
      {120, 599, 600, 0, false, CountUpStep::Gold},   // the last frame that counts
      {121, 599, 600, 0, false, CountUpStep::Finish},  // past it: the close lands the sum
      {30, 600, 600, 0, false, CountUpStep::Finish},  // counted, nothing left to hand out
      {30, 600, 600, 5, false, CountUpStep::Wait},    // levels still to hand out
      {0, 0, 0, 0, false, CountUpStep::Finish},       // an enemy with no gold
      {200, 600, 600, 0, true, CountUpStep::Wait},    // finalised already
  };
  for (const auto& c : cases)
    EXPECT_EQ(countUpStep(c.f, c.money, c.sum, c.toHandOut, c.finished), c.step) << c.f << " " << c.money;
}

TEST(BattleResultRules, WinCloseAndLoss) {
  struct Win {
    int32_t sum, sumg, gold, levels, plus, boss, used, max;
    double need, held;
    WinClose close;
  };
  const Win wins[] = {
      // Boss 1 with 5 of 30 used: 7 back, 32 left; 3 levels at 4 + 1 points each.
      {1600, 10, 600, 3, 1, 1, 5, 30, 100, 60, {1600, 610, 15, 7, -2, 32, 40}},
      // An ordinary enemy gives nothing back; no level: next level in 100 - 60.
      {1600, 10, 600, 0, 0, -1, 29, 30, 100, 60, {1600, 610, 0, 0, 29, 1, 40}},
      // Boss number 25 or more is no area boss.
      {7, 0, 7, 0, 0, 25, 30, 30, 100, 0, {7, 7, 0, 0, 30, 0, 100}},
  };
  for (const auto& w : wins) {
    const WinClose c = winClose(w.sum, w.sumg, w.gold, w.levels, w.plus, w.boss, w.used, w.max, w.need, w.held);
    const WinClose& e = w.close;
    EXPECT_TRUE(c.money == e.money && c.sumg == e.sumg && c.statPoints == e.statPoints && c.refund == e.refund &&
                c.used == e.used && c.left == e.left && c.nextNeed == e.nextNeed)
        << "boss " << w.boss << ": money " << c.money << " sumg " << c.sumg << " points " << c.statPoints << " refund "
        << c.refund << " used " << c.used << " left " << c.left << " need " << c.nextNeed;
  }
  struct Loss {
    int32_t used, max;
    bool hard;
    int32_t dead, after, dead2, left;
  };
  const Loss losses[] = {
      {5, 30, false, 0, 7, 1, 23},  // 2 more points in a normal run
      {5, 30, true, 2, 9, 3, 21},   // 4 in a hard run
      {29, 30, false, 0, 30, 1, 0},  // 1 left: exactly 0 left, never below
  };
  for (const auto& l : losses) {
    const LossClose c = lossClose(l.used, l.max, l.hard, l.dead);
    EXPECT_TRUE(c.used == l.after && c.deadcount == l.dead2 && pointsLeft(l.max, c.used) == l.left)
        << l.used << (l.hard ? " hard" : "") << ": used " << c.used << " dead " << c.deadcount;
  }
}

TEST(BattleResultRules, BossRefundsAndLossPoints) {
  struct Refund { int32_t boss, points; };
  // Of these ids 24 is the last that pays; -1 and the ids from 25 up must give 0.
  const Refund refunds[] = {{-1, 0}, {0, 3}, {1, 7}, {12, 5}, {20, 6}, {24, 4}, {25, 0}, {32, 0}, {90, 0}};
  for (const auto& r : refunds) EXPECT_EQ(bossRefund(r.boss), r.points) << r.boss;
  struct Loss { int32_t used, max; bool hard; int32_t after; };
  // A loss adds 2 points, on hard 4, and stops at max: 29 + 2 and 28 + 4 both end at 30, while 28
  // + 2 reaches it exactly.
  const Loss losses[] = {{5, 30, false, 7}, {5, 30, true, 9}, {29, 30, false, 30}, {28, 30, true, 30}, {28, 30, false, 30}};
  for (const auto& l : losses) EXPECT_EQ(lossPoints(l.used, l.max, l.hard), l.after) << l.used;
}

}  // namespace

namespace {

TEST(BattleResultRules, EnemyExitAndPanelFadeIn) {
  // The tint fades as 1 - f / 12. From frame 13 dy is -25 + 6 x (f - 13) and the scale loses 0.1 a
  // frame, from 2 down to 0.8. The alpha loses 0.2 a frame from frame 20 and the panel gains 0.1 a
  // frame from 22, so the two overlap.
  struct Case { int32_t f; double tint; bool moves; double dy, scale, alpha; bool hidden; double panel; bool pose; };
  const Case cases[] = {{0, 1, false, 0, 2, 1, false, 0, false},    {6, 0.5, false, 0, 2, 1, false, 0, false},
                        {12, 0, false, 0, 2, 1, false, 0, false},   {13, 0, true, -25, 1.9, 1, false, 0, false},
                        {14, 0, true, -19, 1.8, 1, false, 0, true}, {20, 0, true, 17, 1.2, 0.8, false, 0, true},
                        {22, 0, true, 29, 1.0, 0.4, false, 0.1, true}, {24, 0, true, 41, 0.8, 0, true, 0.3, true},
                        {31, 0, false, 0, 0.8, 0, true, 1, true}};
  for (const auto& c : cases) {
    const ExitFrame e = exitFrame(c.f, 2);
    EXPECT_NEAR(e.tint, c.tint, 1e-12) << c.f;
    EXPECT_EQ(e.moves, c.moves) << c.f;
    EXPECT_EQ(e.dy, c.dy) << c.f;
    EXPECT_NEAR(e.scale, c.scale, 1e-12) << c.f;
    EXPECT_NEAR(e.alpha, c.alpha, 1e-12) << c.f;
    EXPECT_EQ(e.hidden, c.hidden) << c.f;
    EXPECT_NEAR(e.panelAlpha, c.panel, 1e-12) << c.f;
    EXPECT_EQ(e.pose, c.pose) << c.f;
    // The message flag is up on 24 but down on the later frame 31, so a caller has to act on that
    // one frame.
    EXPECT_EQ(e.message, c.f == 24) << c.f;
  }
  // The panel is fully opaque on frame 31: the exit takes 32 frames.
  int f = 0;
  while (exitFrame(f, 2).panelAlpha < 1) ++f;
  EXPECT_EQ(f, 31);
}

TEST(BattleResultRules, ItemRevealFlashesThenCollapses) {
  // alpha is the glow's value from the frame before and goes back in; d1 and d2 stand for the
  // random draws. Frame 36 adds 0.999 x 200, cut to 199, to a base of 240 and so stays just under
  // the full 440. At frame 50 the height has lost 8/27, the cube of 2/3. The icon fades in as (f -
  // 40) / 20.
  struct Case { int32_t f; double alpha, d1, d2; double alpha2, width, height, icon; };
  const Case cases[] = {{34, 0, 0.5, 0.5, 0, 440, 106, 0},       {35, 0, 0.5, 0.5, 0.25, 180 + 60, 106, 0},
                        {36, 0.25, 0, 0.999, 0.45, 240 + 199, 106, 0}, {40, 1, 0, 0, 1, 440, 106, 0},
                        {50, 1, 0, 0, 0.8, 440, 106 * (1 - 8 / 27.0), 0.5}, {55, 0.8, 0, 0, 0, 180, 0, 0.75},
                        {60, 0, 0, 0, 0, 240, 0, 1}};
  for (const auto& c : cases) {
    const RevealFrame r = revealFrame(c.f, c.alpha, 440, 106, c.d1, c.d2);
    EXPECT_NEAR(r.glowAlpha, c.alpha2, 1e-12) << c.f;
    EXPECT_EQ(r.glowWidth, c.width) << c.f;
    EXPECT_NEAR(r.glowHeight, c.height, 1e-9) << c.f;
    EXPECT_NEAR(r.iconAlpha, c.icon, 1e-12) << c.f;
  }
}

TEST(BattleResultRules, LossDotsAndHeroFrames) {
  int dots = 0;
  for (int f = 0; f < kLossEndFrame; ++f) dots += lossDot(f);
  EXPECT_EQ(dots, 4);
  // Each column lasts four counts, and count 12 wraps round to column 0.
  const int32_t columns[13] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0};
  for (int32_t c = 0; c < 13; ++c) EXPECT_EQ(heroColumn(c), columns[c]) << c;
}

}  // namespace
