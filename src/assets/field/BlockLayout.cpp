#include "assets/field/BlockLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <string>

#include "assets/field/FieldNoise.h"

namespace zen {

namespace {

constexpr int32_t kRim = 2;          // tiles of wall along every closed side
constexpr int32_t kPassage = 8;      // tiles across a passage
constexpr int32_t kPassageDepth = 8; // tiles a passage reaches into the block
constexpr int32_t kRoad = 5;         // tiles across a carved connection

double obstacleThreshold(BlockTheme t) {
  switch (t) {
    case BlockTheme::Room: return 2.0;  // never
    case BlockTheme::Meadow: return 0.60;
    case BlockTheme::Desert: return 0.62;
    case BlockTheme::Oasis: return 0.60;
    case BlockTheme::Causeway: return 0.47;
    case BlockTheme::Forest: case BlockTheme::Cave: case BlockTheme::Beach: return 0.53;
    case BlockTheme::Sky: return 0.52;
    default: return 0.56;
  }
}

struct Grid {
  int32_t w, h;
  std::vector<uint8_t> v;
  Grid(int32_t w, int32_t h, uint8_t fill) : w(w), h(h), v(std::size_t(w) * h, fill) {}
  bool in(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint8_t get(int32_t x, int32_t y, uint8_t outside = 1) const { return in(x, y) ? v[std::size_t(y) * w + x] : outside; }
  void set(int32_t x, int32_t y, uint8_t b) {
    if (in(x, y)) v[std::size_t(y) * w + x] = b;
  }
};

void clearDisc(Grid& g, double cx, double cy, double r) {
  for (int32_t y = int32_t(cy - r) - 1; y <= int32_t(cy + r) + 1; ++y)
    for (int32_t x = int32_t(cx - r) - 1; x <= int32_t(cx + r) + 1; ++x)
      if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) g.set(x, y, 0);
}

// Ground narrower than three tiles is turned into wall: the hero could not pass it, and
// ground the hero cannot reach should not look like ground.
void openGround(Grid& g) {
  Grid eroded(g.w, g.h, 1);
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x) {
      bool all = true;
      for (int32_t dy = -1; dy <= 1 && all; ++dy)
        for (int32_t dx = -1; dx <= 1 && all; ++dx) all = g.get(x + dx, y + dy) == 0;
      eroded.set(x, y, all ? 0 : 1);
    }
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x) {
      bool any = false;
      for (int32_t dy = -1; dy <= 1 && !any; ++dy)
        for (int32_t dx = -1; dx <= 1 && !any; ++dx) any = eroded.get(x + dx, y + dy) == 0;
      g.set(x, y, any ? 0 : 1);
    }
}

Grid reachable(const Grid& g, int32_t sx, int32_t sy) {
  Grid seen(g.w, g.h, 0);
  std::queue<std::pair<int32_t, int32_t>> q;
  if (g.get(sx, sy) == 0) {
    seen.set(sx, sy, 1);
    q.push({sx, sy});
  }
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : d) {
      const int32_t nx = x + s[0], ny = y + s[1];
      if (g.get(nx, ny) == 0 && !seen.get(nx, ny)) {
        seen.set(nx, ny, 1);
        q.push({nx, ny});
      }
    }
  }
  return seen;
}


// Where the hero can stand, at 4-pixel steps: his wall probes reach 16 pixels to either side,
// 16 up and 10 down, and a 4-pixel margin round that keeps him clear of pinches that only an
// exact position would pass, since he walks in steps of 5 to 16 pixels.
struct HeroSpace {
  static constexpr int32_t Step = 4;
  static constexpr int32_t Left = 20, Right = 20, Up = 20, Down = 14;
  int32_t w, h;
  std::vector<uint8_t> free;

  explicit HeroSpace(const Grid& g) : w(g.w * 20 / Step), h(g.h * 20 / Step), free(std::size_t(w) * h, 0) {
    // The wall tiles above and to the left of each tile corner, summed: the walls of any
    // window of tiles in four look-ups rather than one for each of its tiles.
    const int32_t sw = g.w + 1;
    std::vector<int32_t> walls(std::size_t(sw) * (g.h + 1), 0);
    for (int32_t ty = 0; ty < g.h; ++ty)
      for (int32_t tx = 0; tx < g.w; ++tx)
        walls[std::size_t(ty + 1) * sw + tx + 1] = (g.get(tx, ty) != 0) + walls[std::size_t(ty) * sw + tx + 1] +
                                                   walls[std::size_t(ty + 1) * sw + tx] - walls[std::size_t(ty) * sw + tx];
    // A window reaching past the grid holds the walls outside it.
    const auto clear = [&](int32_t tx0, int32_t ty0, int32_t tx1, int32_t ty1) {
      if (tx0 < 0 || ty0 < 0 || tx1 >= g.w || ty1 >= g.h) return false;
      return walls[std::size_t(ty1 + 1) * sw + tx1 + 1] - walls[std::size_t(ty0) * sw + tx1 + 1] -
                 walls[std::size_t(ty1 + 1) * sw + tx0] + walls[std::size_t(ty0) * sw + tx0] ==
             0;
    };
    for (int32_t j = 0; j < h; ++j)
      for (int32_t i = 0; i < w; ++i) {
        const int32_t x = i * Step, y = j * Step;
        free[std::size_t(j) * w + i] = x - Left >= 0 && y - Up >= 0 &&
                                       clear((x - Left) / 20, (y - Up) / 20, (x + Right - 1) / 20, (y + Down - 1) / 20);
      }
  }
  bool at(int32_t i, int32_t j) const { return i >= 0 && j >= 0 && i < w && j < h && free[std::size_t(j) * w + i]; }

  // The free position nearest to a picture point, within a tile; {-1, -1} when there is none.
  std::pair<int32_t, int32_t> near(double x, double y) const {
    std::pair<int32_t, int32_t> best{-1, -1};
    double bestD = 1e18;
    const int32_t ci = int32_t(x / Step), cj = int32_t(y / Step), r = 20 / Step;
    for (int32_t j = cj - r; j <= cj + r; ++j)
      for (int32_t i = ci - r; i <= ci + r; ++i)
        if (at(i, j)) {
          const double d = double(i - ci) * (i - ci) + double(j - cj) * (j - cj);
          if (d < bestD) bestD = d, best = {i, j};
        }
    return best;
  }

  std::vector<uint8_t> reachable(std::pair<int32_t, int32_t> from) const {
    std::vector<uint8_t> seen(free.size(), 0);
    if (!at(from.first, from.second)) return seen;
    std::queue<std::pair<int32_t, int32_t>> q;
    seen[std::size_t(from.second) * w + from.first] = 1;
    q.push(from);
    while (!q.empty()) {
      auto [i, j] = q.front();
      q.pop();
      const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : d) {
        const int32_t ni = i + s[0], nj = j + s[1];
        if (at(ni, nj) && !seen[std::size_t(nj) * w + ni]) {
          seen[std::size_t(nj) * w + ni] = 1;
          q.push({ni, nj});
        }
      }
    }
    return seen;
  }
};

}  // namespace

BlockLayout::BlockLayout(const BlockDesign& d)
    : tilesWide_(d.width() / TileSize), tilesHigh_(d.height() / TileSize) {
  const uint32_t seed = fieldSeed(d.clipName);
  Grid g(tilesWide_, tilesHigh_, 0);
  const double threshold = obstacleThreshold(d.theme);
  const int32_t rim = d.theme == BlockTheme::Room ? 1 : kRim;
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x) {
      const double n = 0.55 * valueNoise(x / 7.0, y / 7.0, seed) + 0.3 * valueNoise(x / 3.5, y / 3.5, seed + 1) +
                       0.15 * valueNoise(x / 1.7, y / 1.7, seed + 2);
      const bool edge = x < rim || y < rim || x >= g.w - rim || y >= g.h - rim;
      g.set(x, y, edge || n > threshold ? 1 : 0);
    }
  // Lone wall tiles are specks, not obstacles.
  for (int32_t y = rim; y < g.h - rim; ++y)
    for (int32_t x = rim; x < g.w - rim; ++x)
      if (g.get(x, y) && !g.get(x - 1, y) && !g.get(x + 1, y) && !g.get(x, y - 1) && !g.get(x, y + 1)) g.set(x, y, 0);
  if (d.theme != BlockTheme::Room) openGround(g);

  // Points that must end up on one connected ground: passages, clearings, cell centres.
  std::vector<std::pair<double, double>> targets;
  for (int side = 0; side < 4; ++side) {
    const int32_t c = d.passages[side];
    if (c < 0) continue;
    const int32_t from = (c - kPassage * TileSize / 2) / TileSize;
    for (int32_t i = from; i < from + kPassage; ++i)
      for (int32_t depth = 0; depth < kPassageDepth; ++depth) {
        switch (side) {
          case 0: g.set(i, depth, 0); break;
          case 1: g.set(g.w - 1 - depth, i, 0); break;
          case 2: g.set(i, g.h - 1 - depth, 0); break;
          default: g.set(depth, i, 0); break;
        }
      }
    const double mid = double(c) / TileSize, in = kPassageDepth - 0.5;
    const std::pair<double, double> inner[4] = {{mid, in}, {g.w - in, mid}, {mid, g.h - in}, {in, mid}};
    targets.push_back(inner[side]);
  }
  // The rim of the closed sides, which nothing may cut through.
  Grid rimWall(g.w, g.h, 0);
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x)
      if ((x < rim || y < rim || x >= g.w - rim || y >= g.h - rim) && g.get(x, y)) rimWall.set(x, y, 1);
  const auto restoreRim = [&] {
    for (std::size_t i = 0; i < g.v.size(); ++i)
      if (rimWall.v[i]) g.v[i] = 1;
  };
  for (const auto& c : d.clearings) {
    clearDisc(g, double(c[0]) / TileSize, double(c[1]) / TileSize, double(c[2]) / TileSize);
    targets.push_back({double(c[0]) / TileSize, double(c[1]) / TileSize});
  }
  for (int32_t r = 0; r < d.rows; ++r)
    for (int32_t c = 0; c < d.columns; ++c)
      targets.push_back({(c + 0.5) * d.cellWidth / TileSize, (r + 0.5) * d.cellHeight / TileSize});

  const auto tileOf = [](double v) { return int32_t(std::floor(v)); };
  clearDisc(g, targets[0].first, targets[0].second, 2.5);
  restoreRim();
  const int32_t ax = tileOf(targets[0].first), ay = tileOf(targets[0].second);
  Grid reached = reachable(g, ax, ay);
  for (const auto& t : targets) {
    const int32_t tx = tileOf(t.first), ty = tileOf(t.second);
    if (reached.get(tx, ty, 0)) continue;
    // A road from the target to the nearest ground already joined.
    int32_t bx = ax, by = ay;
    double best = 1e18;
    for (int32_t y = 0; y < g.h; ++y)
      for (int32_t x = 0; x < g.w; ++x)
        if (reached.get(x, y, 0)) {
          const double dd = double(x - tx) * (x - tx) + double(y - ty) * (y - ty);
          if (dd < best) best = dd, bx = x, by = y;
        }
    const int32_t steps = std::max(std::abs(bx - tx), std::abs(by - ty)) + 1;
    for (int32_t i = 0; i <= steps; ++i) {
      const double f = double(i) / steps;
      clearDisc(g, tx + 0.5 + (bx - tx) * f, ty + 0.5 + (by - ty) * f, kRoad / 2.0);
    }
    restoreRim();
    reached = reachable(g, ax, ay);
  }
  // Joined tile by tile is not yet walkable: the hero is wider than a tile, and ground that
  // joins at one tile's width lets a point through, not him. Targets he cannot reach from the
  // first get a road as wide as a carved connection, until he reaches them all.
  for (int32_t round = 0; round < 32; ++round) {
    const HeroSpace space(g);
    const auto origin = space.near(targets[0].first * TileSize, targets[0].second * TileSize);
    const auto walked = space.reachable(origin);
    const auto walkedAt = [&](std::pair<int32_t, int32_t> p) {
      return p.first >= 0 && walked[std::size_t(p.second) * space.w + p.first];
    };
    const std::pair<double, double>* cut = nullptr;
    for (const auto& t : targets)
      if (!walkedAt(space.near(t.first * TileSize, t.second * TileSize))) {
        cut = &t;
        break;
      }
    if (!cut) break;
    const double tx = cut->first * TileSize, ty = cut->second * TileSize;
    double bx = -1, by = -1, best = 1e18;
    for (int32_t j = 0; j < space.h; ++j)
      for (int32_t i = 0; i < space.w; ++i)
        if (walked[std::size_t(j) * space.w + i]) {
          const double x = i * HeroSpace::Step, y = j * HeroSpace::Step;
          const double dd = (x - tx) * (x - tx) + (y - ty) * (y - ty);
          if (dd < best) best = dd, bx = x, by = y;
        }
    if (bx < 0) break;
    const double len = std::max(std::abs(bx - tx), std::abs(by - ty)) / TileSize + 1;
    for (int32_t i = 0; i <= int32_t(len * 2); ++i) {
      const double f = i / (len * 2);
      clearDisc(g, (tx + (bx - tx) * f) / TileSize, (ty + (by - ty) * f) / TileSize, kRoad / 2.0);
    }
    restoreRim();
  }
  reached = reachable(g, ax, ay);
  // Ground that is not joined to the rest becomes wall.
  for (int32_t y = 0; y < g.h; ++y)
    for (int32_t x = 0; x < g.w; ++x)
      if (!reached.get(x, y, 0)) g.set(x, y, 1);
  wall_ = std::move(g.v);
}

const BlockLayout& BlockLayout::of(const BlockDesign& design) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<BlockLayout>> layouts;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = layouts[design.clipName];
  if (!slot) slot = std::make_unique<BlockLayout>(design);
  return *slot;
}

bool BlockLayout::wallTile(int32_t tx, int32_t ty) const {
  if (tx < 0 || ty < 0 || tx >= tilesWide_ || ty >= tilesHigh_) return true;
  return wall_[std::size_t(ty) * tilesWide_ + tx] != 0;
}

bool BlockLayout::isWall(double x, double y) const {
  if (!(x >= 0 && y >= 0 && x < double(tilesWide_) * TileSize && y < double(tilesHigh_) * TileSize)) return false;
  return wallTile(int32_t(x / TileSize), int32_t(y / TileSize));
}

std::vector<BlockLayout::WallRect> BlockLayout::wallRects() const {
  // Horizontal runs of wall tiles, merged downwards while the run below is identical.
  std::vector<WallRect> rects;
  std::map<std::pair<int32_t, int32_t>, std::size_t> open;  // (x, width) -> rect growing down
  for (int32_t ty = 0; ty < tilesHigh_; ++ty) {
    std::map<std::pair<int32_t, int32_t>, std::size_t> next;
    for (int32_t tx = 0; tx < tilesWide_;) {
      if (!wallTile(tx, ty)) {
        ++tx;
        continue;
      }
      int32_t end = tx;
      while (end < tilesWide_ && wallTile(end, ty)) ++end;
      const std::pair<int32_t, int32_t> key{tx, end - tx};
      auto it = open.find(key);
      if (it != open.end()) {
        rects[it->second].height += TileSize;
        next[key] = it->second;
      } else {
        rects.push_back({tx * TileSize, ty * TileSize, (end - tx) * TileSize, TileSize});
        next[key] = rects.size() - 1;
      }
      tx = end;
    }
    open = std::move(next);
  }
  return rects;
}

}  // namespace zen
