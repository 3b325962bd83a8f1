/*
 * Holds the block data to one account of what is wall and what is ground. Helpers turn the ground
 * tiles on a block's edge into world points just outside it, look up which block owns each point,
 * and follow those links as a graph. The tests then set the views of one block against each other:
 * the tile layout, the hit shape of its clip, its zones and the pixels of its picture. Blocks are
 * numbered from 1, so rows of the world table are read at block minus 1, while the layouts come
 * from designs found by clip name.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/field/BlockArt.h"
#include "assets/field/BlockDesign.h"
#include "assets/field/BlockLayout.h"
#include "assets/field/FieldPictures.h"
#include "field/StageMapAroundData.h"
#include "field/StageMapBitData.h"
#include "field/StageMapBlockData.h"
#include "field/StageMapVar.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

using namespace zen;

namespace {

struct World : StageMapVar {
  World() : StageMapVar(nullptr) {}
  // Takes the row first, then the column. An index off the grid gives 0, which walkLinks reads as
  // no block.
  int32_t blockAt(int32_t row, int32_t col) const {
    return row < 0 || col < 0 || row >= GridRows || col >= GridColumns ? 0 : StageMapData[row][col][0];
  }
};

const World& world() {
  // Built on the first call and then shared, so the tests only get it as const.
  static World w;
  return w;
}

// Blocks may share a design, as 37 and 39 do, so a change to one design can move the walls of
// several blocks.
const BlockDesign& designOf(int32_t block) {
  const BlockDesign* d = findBlockDesign(StageMapBlockData::clipName(block));
  EXPECT_NE(d, nullptr) << block;
  return *d;
}

const BlockLayout& layoutOf(int32_t block) { return BlockLayout::of(designOf(block)); }

// The hero can stand at (x, y) of the block's picture: none of its wall probes touch a wall.
bool heroFits(const MovieClip& clip, double x, double y) {
  // Three probes on each side of the hero. At (800, 820) they lie at x 784 and 816 for the sides,
  // y 830 below and y 804 above. One touching probe is enough to reject the spot.
  const double probes[][2] = {{16, 0}, {16, -8}, {16, 8}, {-16, 0}, {-16, -8}, {-16, 8},
                              {0, 10}, {-8, 10}, {8, 10}, {0, -16}, {-8, -16}, {8, -16}};
  for (const auto& p : probes)
    if (clip.hitTestPoint(x + p[0], y + p[1], true)) return false;
  return true;
}

// Ground tiles along one side of a block and the world point just beyond each, as
// {tile x, tile y, world x, world y} in picture pixels (the world is laid out in 400-pixel
// cells).
struct EdgeTile {
  int32_t tx, ty;
  int32_t wx, wy;
};
// Sides count 0 up, 1 right, 2 down, 3 left, as in BlockDesign's passages. Wall tiles are skipped,
// so a closed side gives an empty list.
std::vector<EdgeTile> groundAlongSide(int32_t block, int side) {
  const WorldBlockRow& r = worldBlockRows()[block - 1];
  const BlockLayout& l = layoutOf(block);
  const int32_t t = BlockLayout::TileSize;
  std::vector<EdgeTile> out;
  // Up and down run along the width, right and left along the height.
  const int32_t n = side % 2 == 0 ? l.tilesWide() : l.tilesHigh();
  for (int32_t i = 0; i < n; ++i) {
    int32_t tx = i, ty = 0;
    if (side == 1) tx = l.tilesWide() - 1, ty = i;
    if (side == 2) tx = i, ty = l.tilesHigh() - 1;
    if (side == 3) tx = 0, ty = i;
    if (l.wallTile(tx, ty)) continue;
    // Starts at the tile's centre; the shift below is one whole tile, so the point ends half a
    // tile beyond the edge. For a block at column 2 that is 800 pixels wide, the right side gives
    // 1600 + t / 2, which is in column 4.
    int32_t wx = r.column * 400 + tx * t + t / 2, wy = r.row * 400 + ty * t + t / 2;
    if (side == 0) wy -= t;
    if (side == 1) wx += t;
    if (side == 2) wy += t;
    if (side == 3) wx -= t;
    out.push_back({tx, ty, wx, wy});
  }
  return out;
}

// Blocks the hero can walk into from each block.
std::map<int32_t, std::set<int32_t>> walkLinks() {
  // Links are one-way, from the block being left. A block without exits gets no key at all.
  std::map<int32_t, std::set<int32_t>> links;
  for (int32_t a = 1; a <= StageMapVar::MapTimes; ++a)
    for (int side = 0; side < 4; ++side)
      for (const auto& e : groundAlongSide(a, side)) {
        const int32_t col = e.wx / 400, row = e.wy / 400;
        const int32_t b = world().blockAt(row, col);
        // The set folds the many edge tiles of one passage into a single link.
        if (b != 0) links[a].insert(b);
      }
  return links;
}

// Depth-first walk over the links. The start is always in the result, so a closed room yields just
// itself.
std::set<int32_t> reachableFrom(int32_t start) {
  const auto links = walkLinks();
  std::set<int32_t> seen{start};
  std::vector<int32_t> todo{start};
  while (!todo.empty()) {
    const int32_t b = todo.back();
    todo.pop_back();
    auto it = links.find(b);
    if (it == links.end()) continue;
    // A block is queued only when it is first seen, which ends the walk although neighbours link
    // back to each other.
    for (int32_t n : it->second)
      if (seen.insert(n).second) todo.push_back(n);
  }
  return seen;
}

// Both ends are included: range(61, 68) holds eight blocks.
std::set<int32_t> range(int32_t from, int32_t to) {
  std::set<int32_t> s;
  for (int32_t i = from; i <= to; ++i) s.insert(i);
  return s;
}

}  // namespace

TEST(StageMapBlockData, ClipsByBlock) {
  EXPECT_EQ(StageMapBlockData::clipName(1), "mapblock01mc");
  // The number in a clip name need not be the block's number, so clips have to be looked up
  // through clipName.
  EXPECT_EQ(StageMapBlockData::clipName(7), "mapblock06mc");
  EXPECT_EQ(StageMapBlockData::clipName(14), "mapblock13mc");
  EXPECT_EQ(StageMapBlockData::clipName(17), "mb01mc");
  EXPECT_EQ(StageMapBlockData::clipName(40), "mb23mc");
  EXPECT_EQ(StageMapBlockData::clipName(55), "mb08mc");
  EXPECT_EQ(StageMapBlockData::clipName(68), "mapblock68mc");
  for (int32_t n : {0, 69, -1}) {
    EXPECT_EQ(StageMapBlockData::GetStageMapBlock(n), nullptr) << n;
    EXPECT_EQ(StageMapBitData::GetStageMapBitD(n), nullptr) << n;
  }
  auto a = StageMapBlockData::GetStageMapBlock(37), b = StageMapBlockData::GetStageMapBlock(38);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);  // a fresh clip each call, of one design
  EXPECT_EQ(StageMapBlockData::clipName(37), StageMapBlockData::clipName(39));
  for (int32_t n = 1; n <= 68; ++n) EXPECT_NE(findBlockDesign(StageMapBlockData::clipName(n)), nullptr) << n;
}

// Block 56 is exempt from the 400-pixel cell. The region test below expects no walk out of it, so
// its cells need not line up with a neighbour's.
TEST(StageMapBlockData, DesignsFitTheirBlocks) {
  for (int32_t n = 1; n <= StageMapVar::MapTimes; ++n) {
    const WorldBlockRow& r = worldBlockRows()[n - 1];
    const BlockDesign& d = designOf(n);
    // The world table counts width and height in cells, not pixels.
    EXPECT_EQ(d.columns, r.width) << n;
    EXPECT_EQ(d.rows, r.height) << n;
    EXPECT_EQ(d.width() % BlockLayout::TileSize, 0) << n;
    EXPECT_EQ(d.height() % BlockLayout::TileSize, 0) << n;
    // Neighbouring blocks are walked across, so they share one cell size.
    if (n != 56) {
      EXPECT_EQ(d.cellWidth, 400) << n;
      EXPECT_EQ(d.cellHeight, 400) << n;
    }
  }
}

// Wherever the ground reaches a block's edge, the hero walks on into the neighbour on that
// side and lands on its ground; everywhere else the walls close the edge.
TEST(StageMapBlockData, GroundAtAnEdgeLeadsOntoTheNeighboursGround) {
  for (int32_t a = 1; a <= StageMapVar::MapTimes; ++a) {
    const auto& around = StageMapAroundData::GetStageMapAroundData(a);
    // s1 to s4 follow the side order used here: up, right, down, left.
    const int32_t sides[4] = {around.s1, around.s2, around.s3, around.s4};
    for (int side = 0; side < 4; ++side) {
      for (const auto& e : groundAlongSide(a, side)) {
        const int32_t b = world().blockAt(e.wy / 400, e.wx / 400);
        ASSERT_EQ(b, sides[side]) << "block " << a << " side " << side << " tile " << e.tx << "," << e.ty;
        const WorldBlockRow& rb = worldBlockRows()[b - 1];
        // Subtracting the neighbour's origin turns the world point into a point of its picture:
        // world x 1610 in a block at column 4 is picture x 10.
        EXPECT_FALSE(layoutOf(b).isWall(e.wx - rb.column * 400, e.wy - rb.row * 400))
            << "block " << a << " side " << side << " walks into a wall of " << b;
      }
    }
  }
}

TEST(StageMapBlockData, RegionsAreWalkableAsAWhole) {
  EXPECT_EQ(reachableFrom(1), (std::set<int32_t>{1, 2, 3, 4, 5, 6, 60}));
  EXPECT_EQ(reachableFrom(7), (std::set<int32_t>{7, 8, 9, 10, 11, 12, 15, 16, 59}));
  // Since links are one-way, reaching the whole region from 17 says nothing about 28, so each
  // entry is tried by itself.
  for (int32_t entry : {17, 18, 28, 50}) EXPECT_EQ(reachableFrom(entry), range(17, 55)) << entry;
  EXPECT_EQ(reachableFrom(61), range(61, 68));
  // These rooms have no walk out, and none of the regions above contains them.
  for (int32_t alone : {13, 14, 56, 57, 58}) EXPECT_EQ(reachableFrom(alone), std::set<int32_t>{alone});
}

TEST(StageMapBlockData, TheHeroFitsWhereRunsStartAndWarpsLand) {
  struct Spot { int32_t block; double x, y; };
  const Spot spots[] = {
      {1, 800, 820},   // a new run
      {17, 200, 200}, {18, 200, 200}, {28, 200, 200}, {50, 200, 200},
      {56, 360, 160},  {57, 140, 180}, {58, 800, 1150}, {61, 600, 550},
      {13, 600, 650},  {14, 600, 650},
      {7, 816, 200},   // boss 3 of block 6 sends the hero to the same place in block 7
  };
  for (const auto& s : spots) {
    auto clip = StageMapBlockData::GetStageMapBlock(s.block);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(heroFits(*clip, s.x, s.y)) << s.block;
  }
}

TEST(StageMapBlockData, BossMarksStandOnGround) {
  struct Boss { int32_t block; double x, y; };
  // Positions are pixels of the block's picture. The whole probe cross must be clear, not just the
  // mark: for (440, 880) in block 9 it spans x 424 to 456 and y 864 to 890.
  const Boss bosses[] = {
      {1, 800, 200},   {3, 1326, 1410}, {5, 818, 640},   {6, 816, 200},   {9, 440, 880},
      {9, 1280, 1000}, {10, 790, 260},  {11, 150, 500},  {15, 835, 920},  {35, 400, 400},
      {20, 550, 550},  {40, 250, 550},  {56, 400, 2060}, {57, 800, 900},  {58, 800, 1300},
      {58, 1350, 760}, {58, 215, 850},  {58, 1180, 220}, {58, 355, 250},  {58, 800, 800},
      {59, 430, 450},  {65, 540, 700},  {66, 200, 520},  {66, 550, 150},  {63, 150, 360},
  };
  for (const auto& b : bosses) {
    auto clip = StageMapBlockData::GetStageMapBlock(b.block);
    EXPECT_TRUE(heroFits(*clip, b.x, b.y)) << b.block << " " << b.x << "," << b.y;
  }
}

TEST(StageMapBlockData, EveryZoneOfEveryBlockHasGround) {
  for (int32_t n = 1; n <= StageMapVar::MapTimes; ++n) {
    const BlockDesign& d = designOf(n);
    const BlockLayout& l = layoutOf(n);
    std::set<int32_t> used, grounded;
    const auto& zones = worldBlockRows()[n - 1].zoneGrid;
    std::vector<std::string> rows;
    // Splits the grid text at its spaces, one digit per zone: "01 23" becomes the rows "01" and
    // "23".
    for (const char* p = zones; *p;) {
      std::string row;
      while (*p && *p != ' ') row += *p++;
      while (*p == ' ') ++p;
      rows.push_back(row);
    }
    // Kept as doubles because zones need not divide the picture evenly: 800 pixels over three
    // digits is about 266.7 each, so x 270 falls in the second. The first row's length stands for
    // all, so rows must be equally long.
    const double zw = double(d.width()) / rows[0].size(), zh = double(d.height()) / rows.size();
    for (int32_t ty = 0; ty < l.tilesHigh(); ++ty)
      for (int32_t tx = 0; tx < l.tilesWide(); ++tx) {
        const double x = (tx + 0.5) * BlockLayout::TileSize, y = (ty + 0.5) * BlockLayout::TileSize;
        const int32_t zone = rows[std::size_t(y / zh)][std::size_t(x / zw)] - '0';
        used.insert(zone);
        if (!l.wallTile(tx, ty)) grounded.insert(zone);
      }
    // A zone that is wall throughout would be in used but missing from grounded.
    EXPECT_EQ(grounded, used) << n;
  }
}

TEST(StageMapBlockData, TheClipsShapeIsTheLayoutsWalls) {
  for (int32_t n : {1, 20, 58, 62}) {
    auto clip = StageMapBlockData::GetStageMapBlock(n);
    const BlockLayout& l = layoutOf(n);
    int32_t walls = 0;
    // Samples every third row and every second column, at tile centres, away from the borders
    // between tiles.
    for (int32_t ty = 0; ty < l.tilesHigh(); ty += 3)
      for (int32_t tx = 0; tx < l.tilesWide(); tx += 2) {
        const Point p{(tx + 0.5) * BlockLayout::TileSize, (ty + 0.5) * BlockLayout::TileSize};
        ASSERT_EQ(clip->graphics().hitTest(p), l.wallTile(tx, ty)) << n << " " << tx << "," << ty;
        walls += l.wallTile(tx, ty);
      }
    // The comparison would also hold if neither side had any walls, so some sampled tile must be
    // one.
    EXPECT_GT(walls, 0);
    // Outside the picture the clip has no shape.
    EXPECT_FALSE(clip->hitTestPoint(-5, 100, true));
    EXPECT_FALSE(clip->hitTestPoint(100, l.tilesHigh() * BlockLayout::TileSize + 5.0, true));
  }
}

TEST(StageMapBitData, PicturesCutIntoWholeCells) {
  for (int32_t n = 1; n <= StageMapVar::MapTimes; ++n) {
    // These two have plain 1200-pixel pictures, checked after the loop.
    if (n == 13 || n == 14) continue;
    auto bmp = StageMapBitData::GetStageMapBitD(n);
    ASSERT_TRUE(bmp) << n;
    const BlockDesign& d = designOf(n);
    EXPECT_EQ(bmp->width(), d.width()) << n;
    EXPECT_EQ(bmp->height(), d.height()) << n;
    EXPECT_EQ(bmp->width() % worldBlockRows()[n - 1].width, 0);
    EXPECT_EQ(bmp->height() % worldBlockRows()[n - 1].height, 0);
  }
  auto white = StageMapBitData::GetStageMapBitD(13), black = StageMapBitData::GetStageMapBitD(14);
  ASSERT_TRUE(white && black);
  EXPECT_EQ(white->width(), 1200);
  EXPECT_EQ(black->height(), 1200);
  EXPECT_FALSE(white->transparent());
  EXPECT_EQ(white->getPixel32(600, 600), 0xFFFFFFFFu);
  EXPECT_EQ(black->getPixel32(0, 1199), 0xFF000000u);
  // Both rooms have the same walls; only the picture differs.
  EXPECT_EQ(StageMapBlockData::clipName(13), StageMapBlockData::clipName(14));
}

// What looks like a wall is a wall: no colour of a design's walls appears on its ground.
TEST(StageMapBitData, WallsAndGroundNeverShareAColour) {
  for (const auto& d : blockDesigns()) {
    if (!*d.pictureName) continue;
    const auto art = fieldPicture(d.pictureName);
    ASSERT_TRUE(art) << d.pictureName;
    ASSERT_EQ(art->width * BlockArt::ArtScale, d.width());
    const BlockLayout& l = BlockLayout::of(d);
    // Art is stored reduced by ArtScale, so this many art pixels span a tile, and dividing by it
    // maps an art pixel to its tile.
    const int32_t perTile = BlockLayout::TileSize / BlockArt::ArtScale;
    // Collected over the whole picture, so a colour on a wall in one corner and on ground in
    // another still counts as shared.
    std::set<uint32_t> wall, ground;
    for (int32_t y = 0; y < art->height; ++y)
      for (int32_t x = 0; x < art->width; ++x)
        (l.wallTile(x / perTile, y / perTile) ? wall : ground).insert(art->at(x, y));
    for (uint32_t c : ground) EXPECT_EQ(wall.count(c), 0u) << d.pictureName << " " << std::hex << c;
  }
}
TEST(StageMapBitData, CloudBlocksAreLaidOverTheSky) {
  const auto sky = fieldPicture("stagemapback62png");
  const auto own = fieldPicture("stagemap62png");
  ASSERT_TRUE(sky && own);
  auto built = StageMapBitData::GetStageMapBitD(62);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->width(), sky->width * BlockArt::ArtScale);
  EXPECT_EQ(built->height(), sky->height * BlockArt::ArtScale);
  // Hard light at 0.7, then normal at 0.25, per channel.
  const auto channel = [](uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0; };
  const BlockLayout& l = BlockLayout::of(designOf(62));
  int32_t checked = 0;
  for (int32_t y = 2; y < own->height; y += 37)
    for (int32_t x = 3; x < own->width; x += 29) {
      const uint32_t s = own->at(x, y), b = sky->at(x, y);
      const uint32_t got = built->getPixel32(x * BlockArt::ArtScale + 1, y * BlockArt::ArtScale + 2);
      // The picture's own alpha weighs both layers. At 0 the expected value is the sky's colour
      // unchanged.
      const double a = (s >> 24) / 255.0;
      for (int shift : {0, 8, 16}) {
        const double cs = channel(s, shift), cb = channel(b, shift);
        // With cs 0.25, cb 0.6 and full alpha, hard is 0.3, the first blend gives 0.39 and the
        // second 0.355.
        const double hard = cs <= 0.5 ? 2 * cs * cb : 1 - 2 * (1 - cs) * (1 - cb);
        double v = cb + (hard - cb) * 0.7 * a;
        v = v + (cs - v) * 0.25 * a;
        // Allows three steps of 255 for rounding to whole channel values.
        EXPECT_NEAR(channel(got, shift), v, 3 / 255.0) << x << "," << y;
      }
      // Counts samples on ground, so the final check shows that the blend was compared there and
      // not on walls alone.
      checked += !l.isWall(x * BlockArt::ArtScale, y * BlockArt::ArtScale);
    }
  EXPECT_GT(checked, 10);
}
