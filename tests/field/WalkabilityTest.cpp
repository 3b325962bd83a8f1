#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <queue>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "assets/field/BlockDesign.h"
#include "assets/field/BlockLayout.h"
#include "field/FieldWalk.h"

using namespace zen;

// Every wall design is walked with the field's own step: the hero's probe cross, each snapped
// direction and the run speeds. Tile-by-tile connectivity is not enough: a slot one tile high
// lets a point through but not the hero, and the probes are not symmetric (down +10, up -16),
// so a pinch can be passable one way only.
namespace {

// A place the hero must be able to leave from and get to: the passage through one side of
// the block, or a clearing (boss, warp landing, run start).
struct Goal {
  int side = -1;        // 0 up, 1 right, 2 down, 3 left; -1 for a clearing
  int32_t x = 0, y = 0; // where the hero starts from it
  int32_t radius = 0;   // a clearing counts as reached within this distance of its centre
  std::string name;
};

std::vector<Goal> goalsOf(const BlockDesign& d) {
  std::vector<Goal> goals;
  const int32_t w = d.width(), h = d.height(), in = 30;
  static const char* sides[4] = {"up", "right", "down", "left"};
  for (int side = 0; side < 4; ++side) {
    const int32_t c = d.passages[side];
    if (c < 0) continue;
    Goal g;
    g.side = side;
    g.name = std::string("passage ") + sides[side];
    switch (side) {
      case 0: g.x = c, g.y = in; break;
      case 1: g.x = w - in, g.y = c; break;
      case 2: g.x = c, g.y = h - in; break;
      default: g.x = in, g.y = c; break;
    }
    goals.push_back(g);
  }
  for (const auto& c : d.clearings) {
    Goal g;
    g.x = c[0], g.y = c[1], g.radius = 30;
    g.name = "clearing " + std::to_string(c[0]) + "," + std::to_string(c[1]);
    goals.push_back(g);
  }
  return goals;
}

// `isWall` answers for a point of the block's picture.
using PictureWall = std::function<bool(double x, double y)>;

// Which goals the hero reaches from a start point at one speed, walking only with the field's
// step. Leaving the picture ends a walk there: the field then loads the neighbouring block.
// The search goes first where the nearest unreached goal is closest, so joined goals are found
// after a small part of the ground. Each 4-pixel square is walked on from the first position
// found in it only: every walk followed is one the hero can make, so a goal found is truly
// reachable, and a pinch that only one exact position passes shows as a cut.
std::vector<bool> reachedFrom(int32_t w, int32_t h, const PictureWall& isWall, const std::vector<Goal>& goals,
                              int32_t sx, int32_t sy, double speed) {
  std::vector<bool> reached(goals.size(), false);
  std::size_t left = goals.size();
  // Where each goal pulls the search: a clearing's centre, a passage's point beyond the edge.
  std::vector<std::array<int64_t, 2>> pull;
  for (const Goal& g : goals) {
    const int64_t out = 40;
    const int64_t px = g.side == 1 ? w + out : g.side == 3 ? -out : g.x;
    const int64_t py = g.side == 0 ? -out : g.side == 2 ? h + out : g.y;
    pull.push_back({px, py});
  }
  const auto priority = [&](int32_t x, int32_t y) {
    int64_t best = INT64_MAX;
    for (std::size_t i = 0; i < goals.size(); ++i)
      if (!reached[i]) {
        const int64_t dx = x - pull[i][0], dy = y - pull[i][1];
        best = std::min(best, dx * dx + dy * dy);
      }
    return best;
  };
  constexpr int32_t Grain = 4;
  const int32_t gw = w / Grain + 1;
  std::vector<uint8_t> seen(std::size_t(gw) * (h / Grain + 1), 0);
  using Entry = std::tuple<int64_t, int32_t, int32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> todo;
  todo.push({0, sx, sy});
  seen[std::size_t(sy / Grain) * gw + sx / Grain] = 1;
  // The hero stays near the middle of the screen (the camera follows him), so screen bounds
  // never stop him; the world is shifted under a fixed screen point instead.
  constexpr int32_t cx = 320, cy = 480;
  const FieldWalk::Screen screen;
  int32_t x = 0, y = 0;
  const FieldWalk::WallTest wall = [&](double px, double py) { return isWall(px - cx + x, py - cy + y); };
  while (!todo.empty() && left > 0) {
    std::tie(std::ignore, x, y) = todo.top();
    todo.pop();
    bool newlyReached = false;
    for (std::size_t i = 0; i < goals.size(); ++i) {
      const Goal& g = goals[i];
      if (reached[i] || g.side >= 0) continue;
      const int64_t dx = x - g.x, dy = y - g.y;
      if (dx * dx + dy * dy <= int64_t(g.radius) * g.radius) reached[i] = true, --left, newlyReached = true;
    }
    for (int32_t a = -175; a <= 180; a += 5) {
      int32_t nx = cx, ny = cy;
      FieldWalk::step(nx, ny, a, speed, wall, screen);
      nx += x - cx;
      ny += y - cy;
      const int side = ny < 0 ? 0 : nx > w ? 1 : ny > h ? 2 : nx < 0 ? 3 : -1;
      if (side >= 0) {
        for (std::size_t i = 0; i < goals.size(); ++i)
          if (!reached[i] && goals[i].side == side) reached[i] = true, --left, newlyReached = true;
        continue;
      }
      uint8_t& s = seen[std::size_t(ny / Grain) * gw + nx / Grain];
      if (!s) {
        s = 1;
        todo.push({priority(nx, ny), nx, ny});
      }
    }
    if (newlyReached && left > 0) {
      // The pull changed: order what is waiting by the goals still open.
      std::vector<Entry> waiting;
      for (; !todo.empty(); todo.pop()) waiting.push_back(todo.top());
      for (auto& e : waiting) todo.push({priority(std::get<1>(e), std::get<2>(e)), std::get<1>(e), std::get<2>(e)});
    }
  }
  return reached;
}

// Empty when every goal of the design reaches every other one at every speed. Walks compose,
// so it is enough that the first goal reaches all the others and each of them reaches back to
// the first; the first also reaches the middle of every cell, whose ground the picture shows.
std::string walkProblems(const BlockDesign& d) {
  const BlockLayout& l = BlockLayout::of(d);
  const PictureWall wall = [&](double x, double y) { return l.isWall(x, y); };
  const auto goals = goalsOf(d);
  if (goals.empty()) return "";
  auto outward = goals;
  for (int32_t r = 0; r < d.rows; ++r)
    for (int32_t c = 0; c < d.columns; ++c) {
      Goal g;
      g.x = c * d.cellWidth + d.cellWidth / 2, g.y = r * d.cellHeight + d.cellHeight / 2, g.radius = 60;
      g.name = "cell " + std::to_string(c) + "," + std::to_string(r);
      outward.push_back(g);
    }
  Goal home = goals[0];
  home.side = -1, home.radius = 30, home.name = goals[0].name;
  std::ostringstream out;
  for (double speed : {10.0, 12.0, 16.0}) {
    const auto reached = reachedFrom(d.width(), d.height(), wall, outward, goals[0].x, goals[0].y, speed);
    for (std::size_t to = 1; to < outward.size(); ++to)
      if (!reached[to])
        out << d.clipName << " speed " << speed << ": " << goals[0].name << " does not reach " << outward[to].name << "\n";
    for (std::size_t from = 1; from < goals.size(); ++from)
      if (!reachedFrom(d.width(), d.height(), wall, {home}, goals[from].x, goals[from].y, speed)[0])
        out << d.clipName << " speed " << speed << ": " << goals[from].name << " does not reach " << home.name << "\n";
  }
  return out.str();
}

}  // namespace

TEST(Walkability, EveryPassageAndClearingReachesEveryOtherWithTheRealStep) {
  // Designs without passages are closed rooms reached by warps: their clearings must still
  // join. The designs are independent, so they are walked side by side.
  std::vector<std::future<std::string>> runs;
  for (const auto& d : blockDesigns()) runs.push_back(std::async(std::launch::async, walkProblems, std::cref(d)));
  std::string problems;
  for (auto& r : runs) problems += r.get();
  EXPECT_EQ(problems, "");
}

// The search itself must be able to fail: on open ground the passages join; a wall across the
// block cuts them apart, and a slot that a point fits through but the hero does not (one tile
// lower than the 16 pixels his sideways probes span) keeps them cut; a wider one lets him through.
TEST(Walkability, TheSearchFindsACutAndASlotTooNarrowForTheHero) {
  const BlockDesign d{"walktest", "", "", 2, 2, 400, 400, BlockTheme::Room, {-1, 400, -1, 400}, {}};
  const auto goals = goalsOf(d);
  ASSERT_EQ(goals.size(), 2u);
  struct Case {
    int32_t wallWidth, slotHeight;
    bool joined;
  };
  for (const Case& c : {Case{0, 0, true}, Case{20, 0, false}, Case{20, 12, false}, Case{20, 40, true}}) {
    const PictureWall wall = [&](double x, double y) {
      if (x < 0 || y < 0 || x >= 800 || y >= 800) return false;
      if (y < 300 || y >= 500) return true;  // a corridor joining the two passages
      return x >= 400 && x < 400 + c.wallWidth && !(y >= 390 && y < 390 + c.slotHeight);
    };
    for (double speed : {10.0, 16.0}) {
      EXPECT_EQ(reachedFrom(800, 800, wall, goals, goals[1].x, goals[1].y, speed)[0], c.joined)
          << c.wallWidth << " " << c.slotHeight << " " << speed;
      EXPECT_EQ(reachedFrom(800, 800, wall, goals, goals[0].x, goals[0].y, speed)[1], c.joined)
          << c.wallWidth << " " << c.slotHeight << " " << speed;
    }
  }
}
