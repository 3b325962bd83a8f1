// The status page's allotment rules as plain values: the hold pace table, ALL and HALF.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "menu/StMapMenu_sutetasuAllot.h"

using namespace zen;
using A = StMapMenu_sutetasuAllot;

namespace {

// Holds stat `k` for `frames` frames over `freePoints`; the pending points after each frame.
std::vector<int64_t> hold(int64_t freePoints, int32_t frames, A::Hit hit = A::Hit::Stat, int32_t k = 0) {
  A a;
  a.reset(freePoints);
  std::vector<int64_t> out;
  for (int32_t i = 0; i < frames; ++i) {
    a.frame(true, hit, k);
    out.push_back(a.tstPt);
  }
  return out;
}

// Frames from the start of ALL (the frame it was started on is not counted) until every
// point is pending.
int32_t allFrames(int64_t freePoints) {
  A a;
  a.reset(freePoints);
  a.frame(true, A::Hit::All, 1);
  int32_t n = 0;
  while (a.gokuhurion && n < 1000) {
    a.frame(false, A::Hit::None, 0);
    ++n;
  }
  EXPECT_EQ(a.tstPt, freePoints);
  EXPECT_EQ(a.gain[1], freePoints * 3);
  return n;
}

TEST(SutetasuAllot, StepRuleRows) {
  struct Case {
    int64_t c, r, points;
  } cases[] = {
      {0, 100, 1},     {1, 100, 0},        {5, 100, 1},       {9, 100, 1},     {11, 100, 1},
      {12, 100, 0},    {13, 100, 1},       {29, 1000000, 1},      {30, 1000000, 2},    {30, 3, 1},
      {30, 4, 2},      {35, 6, 3},         {100, 31, 21},     {100, 30, 17},   {110, 31, 27},
      {420, 341, 251}, {460, 341, 291},    {460, 340, 221},   {999, 1000000, 1111}, {1000, 50001, 20311},
      {1000, 50000, 15111}, {1000, 3001, 1511}, {1000, 3000, 1111}, {1000000000, 2, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(A::PtPlusTiming(c.c, c.r), c.points) << c.c << " " << c.r;
  // Over the whole table no step pends more than the points left.
  for (int64_t r = 1; r < 60000; r += 7)
    for (int64_t c : {13, 30, 100, 500, 900, 1000, 5000}) EXPECT_LE(A::PtPlusTiming(c, r), r);
}

TEST(SutetasuAllot, HoldingPaceWithAmplePoints) {
  const auto p = hold(1000000, 90);
  struct Mark {
    int32_t frame;
    int64_t pending;
  } marks[] = {{1, 1}, {5, 1}, {6, 2}, {10, 3}, {12, 4}, {13, 4}, {14, 5}, {30, 21}, {31, 23}, {60, 156}, {90, 511}};
  for (const auto& m : marks) EXPECT_EQ(p[std::size_t(m.frame - 1)], m.pending) << "frame " << m.frame;
}

TEST(SutetasuAllot, HoldingRunsOutExactlyAtTheFreePoints) {
  const auto p = hold(100, 80);
  EXPECT_EQ(p[52], 99);
  EXPECT_EQ(p[53], 100);  // all pending after 54 frames
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LE(p[i] - p[i - 1], std::max<int64_t>(1, 100 - p[i - 1]));
  EXPECT_EQ(p.back(), 100);
}

TEST(SutetasuAllot, LiftingOrSlidingOffRestartsThePaceSlidingBetweenStatsKeepsIt) {
  A a;
  a.reset(1000);
  for (int i = 0; i < 14; ++i) a.frame(true, A::Hit::Stat, 0);
  EXPECT_EQ(a.sutetasueefi, 14);
  a.frame(true, A::Hit::Stat, 2);  // slid onto DEF: same pace
  EXPECT_EQ(a.sutetasueefi, 15);
  EXPECT_EQ(a.gain[2], 3);
  a.frame(true, A::Hit::None, 0);
  EXPECT_EQ(a.sutetasueefi, 0);
  a.frame(true, A::Hit::Stat, 0);
  a.frame(false, A::Hit::Stat, 0);
  EXPECT_EQ(a.sutetasueefi, 0);
  EXPECT_EQ(a.tstPt, 7);
  EXPECT_EQ(a.gain[0], 6 * 5);
}

TEST(SutetasuAllot, AllFinishesOnItsFrame) {
  struct Case {
    int64_t points;
    int32_t frames;
  } cases[] = {{1, 2}, {100, 7}, {1000000, 17}, {300000000, 0}};
  for (const auto& c : cases) {
    const int32_t n = allFrames(c.points);
    if (c.frames) {
      EXPECT_EQ(n, c.frames) << c.points;
    }
  }
  // A hard run's points: finished, exact, the HP gain past 2^31 held in 64 bits.
  A a;
  a.reset(500000000);
  a.frame(true, A::Hit::All, 0);
  for (int i = 0; i < 1000 && a.gokuhurion; ++i) a.frame(false, A::Hit::None, 0);
  EXPECT_EQ(a.tstPt, 500000000);
  EXPECT_EQ(a.gain[0], 2500000000LL);
}

TEST(SutetasuAllot, HalfSequences) {
  struct Case {
    int64_t freePoints, pending;
    std::vector<int64_t> perFrame;
  } cases[] = {
      {100, 0, {5, 16, 39, 50}},
      {11, 0, {5, 6}},
      {10, 9, {10}},
  };
  for (const auto& c : cases) {
    A a;
    a.reset(c.freePoints);
    a.tstPt = c.pending;
    a.frame(true, A::Hit::Half, 3);
    EXPECT_EQ(a.hanhuristpt, A::halfStop(c.freePoints, c.pending));
    std::vector<int64_t> got;
    while (a.hanhurion && got.size() < 50) {
      a.frame(true, A::Hit::None, 0);
      got.push_back(a.tstPt);
    }
    EXPECT_EQ(got, c.perFrame) << c.freePoints;
    EXPECT_EQ(a.gain[3], (a.tstPt - c.pending) * 2);
  }
  // The last case pended the last point: the buttons dim.
  A a;
  a.reset(10);
  a.tstPt = 9;
  a.frame(true, A::Hit::Half, 0);
  a.frame(true, A::Hit::Half, 0);
  EXPECT_FALSE(a.statButtonsLive());
}

TEST(SutetasuAllot, HoldingHalfKeepsHalvingWhatIsLeft) {
  A a;
  a.reset(100);
  std::vector<int64_t> stops;
  for (int i = 0; i < 100 && !a.allPending(); ++i) {
    const bool was = a.hanhurion;
    a.frame(true, A::Hit::Half, 4);
    if (was && !a.hanhurion) stops.push_back(a.tstPt);
  }
  EXPECT_EQ(stops, (std::vector<int64_t>{50, 75, 88, 94, 97, 99, 100}));
  EXPECT_EQ(a.gain[4], 100);
}

TEST(SutetasuAllot, HalfOverHundredsOfMillionsEndsExactlyAtItsStop) {
  A a;
  a.reset(300000001);
  a.frame(true, A::Hit::Half, 0);
  int frames = 0;
  while (a.hanhurion && frames < 100) {
    a.frame(true, A::Hit::None, 0);
    ++frames;
  }
  EXPECT_EQ(a.tstPt, 150000001);
  EXPECT_LT(frames, 40);
}

}  // namespace

namespace {

// OK keeps the pending allotment: each base stat rises by its gain, the free points fall and
// the points spent rise by the pending points; a sum past the 32-bit range stays at its edge.
TEST(SutetasuAllot, OkKeepsThePendingAllotment) {
  struct Case {
    std::array<int64_t, 5> gain;
    int64_t pending;
    std::array<int32_t, 5> base;
    int32_t freePoints, spent;
    A::Kept want;
  } cases[] = {
      // Nothing pending: nothing moves.
      {{0, 0, 0, 0, 0}, 0, {100, 10, 10, 5, 1}, 40, 7, {{100, 10, 10, 5, 1}, 40, 7}},
      // 2 HP points, 1 ATK, 1 LUC: the gains are per point times the stat's rate.
      {{10, 3, 0, 0, 1}, 4, {100, 10, 10, 5, 1}, 4, 0, {{110, 13, 10, 5, 2}, 0, 4}},
      // A hard run's HP gain passes 2^31: held at the edge, not wrapped.
      {{2500000000LL, 0, 0, 0, 0}, 500000000, {2000000000, 1, 1, 1, 1}, 500000000, 1000,
       {{2147483647, 1, 1, 1, 1}, 0, 500001000}},
  };
  for (const Case& c : cases) {
    A a;
    a.reset(c.freePoints);
    a.gain = c.gain;
    a.tstPt = c.pending;
    const A::Kept k = a.keep(c.base, c.freePoints, c.spent);
    EXPECT_EQ(std::make_tuple(k.base, k.stPt, k.tukattastpt),
              std::make_tuple(c.want.base, c.want.stPt, c.want.tukattastpt))
        << c.pending;
  }
}

// The bar's fill is a real quotient held between 0 and 1.
TEST(SutetasuAllot, ExperienceBarFraction) {
  struct Case {
    double exp, next, fill;
  } cases[] = {
      {716, 1791, 716.0 / 1791},  // an ordinary level
      {0, 1791, 0},               // just levelled
      {3e9, 6e9, 0.5},            // both past the 32-bit range
      {2000, 1791, 1},            // more than the next level (never left so, but held full)
      {5, 0, 0},                  // no next level
      {-5, 10, 0},                // below zero
      {std::nan(""), 10, 0},      // not a number
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(A::expBarFraction(c.exp, c.next), c.fill) << c.exp << "/" << c.next;
}

}  // namespace
