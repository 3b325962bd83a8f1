// The block renderer: border colours by level, the zone outline, boss marks and their
// touch rectangles, edge strips, the ageing of cell pictures, the labels kept between draws,
// the fog clocks.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/L.h"
#include "field/BonasTxt.h"
#include "field/FieldScreen.h"
#include "field/StageMapBitData.h"
#include "field/StageMapRenderTables.h"
#include "platform/base/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Rect.h"
#include "platform/render/Renderer.h"

using namespace zen;
using zen::test::FieldScreen;

namespace {

TEST(StageMapColour, IndexByLevelInPlainDoubles) {
  struct Case {
    int32_t T, P;
    int32_t k;
  } cases[] = {
      {100, 100, 6}, {110, 100, 6}, {90, 100, 6}, {89, 100, 5}, {79, 100, 4}, {111, 100, 7},
      // 1.1 x 100 + 8 is slightly above 118 in double arithmetic.
      {118, 100, 7}, {119, 100, 8}, {190, 100, 12},
      {1, 1, 6}, {25, 1, 9}, {300, 1, 12},
      {6, 5, 7}, {5, 5, 6}, {4, 5, 5},
      {0, 100, 0}, {35, 100, 0}, {36, 100, 1}, {45, 100, 1}, {47, 100, 2}, {57, 100, 2}, {58, 100, 3},
      {68, 100, 3}, {69, 100, 4}, {138, 100, 9}, {141, 100, 9}, {145, 100, 10}, {168, 100, 11},
      {93333, 1, 12}, {1, 600000, 0},
      // 0.58 x 100 - 12 comes out just below 46.
      {46, 100, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StageMapVar::TekiseiLvColorIndex(c.T, c.P, false), c.k) << "T " << c.T << " P " << c.P;
  EXPECT_EQ(StageMapVar::TekiseiLvColorIndex(1, 1, true), 9);
  EXPECT_EQ(StageMapVar::TekiseiLvColorIndex(300, 1, true), 9);
}

TEST(StageMapLabels, LevelAndBonusLines) {
  const int32_t saved = L::LNum;
  L::LNum = 1;
  const auto names = makeBonasTxt();
  EXPECT_EQ(StageMapVar::labelLevelLine(172, false), "ACTUAL LV: 172");
  EXPECT_EQ(StageMapVar::labelLevelLine(172, true), "ACTUAL LV: ? ? ? ? ?");
  EXPECT_EQ(StageMapVar::labelBonusLine(53, names), "BONUS: " + names[5] + "(3)");
  EXPECT_EQ(StageMapVar::labelBonusLine(0, names), "");
  EXPECT_EQ(StageMapVar::labelBonusLine(40, names), "");
  L::LNum = 0;
  EXPECT_EQ(StageMapVar::labelLevelLine(1, false), "適正レベル:1");
  L::LNum = saved;
}

// A second field on the launched hub, for reaching the protected drawing steps.
class Probe : public StageMap {
 public:
  using StageMap::StageMap;
  using StageMapVar::fogFunc;
  using StageMapVar::fogSetFunc;
  using StageMapVar::StageBitDdispose;
  using StageMapVar::StageBitDSetStageLvSet;
  using StageMapVar::beginBlockDraw;
  using StageMapVar::prepareBlockDraw;
  using StageMapVar::blockDrawPending;
  using StageMapVar::cutPendingCells;
  using StageMapVar::drawBossMarks;
  using StageMapVar::drawZoneBorders;
  using StageMapVar::drawZoneLabels;
  using StageMapVar::releaseCellsOf;
  using StageMapVar::StageMapPointData;
  using StageMapVar::pictureRenderer;
};

// The pixels of every cell of a block, row by row.
std::vector<std::vector<uint32_t>> blockCells(const StageMapVar& p, int32_t num) {
  std::vector<std::vector<uint32_t>> cells;
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
      if (p.cellRecord(row, col)[0] == num) cells.push_back(p.cellPicture(row, col)->toImage().pixels);
  return cells;
}

class StageMapRenderTest : public FieldScreen {
 protected:
  void SetUp() override {
    FieldScreen::SetUp();
    newRun();
    ticksUntilLoaded();
    probe = make<Probe>(game());
  }
  std::shared_ptr<Probe> probe;
};

TEST_F(StageMapRenderTest, BlockThirteenIsWhiteWithOneOutlineFivePixelsInside) {
  probe->StageBitDSetStageLvSet(13);
  ASSERT_EQ(probe->mapSizeW, 400);
  const auto& origin = probe->cellRecord(21, 17);
  ASSERT_EQ(origin[0], 13);
  auto px = [&](int32_t x, int32_t y) {
    return probe->cellPicture(21 + y / 400, 17 + x / 400)->getPixel(x % 400, y % 400);
  };
  // On the outline (the narrow stroke centred 5 px in), the zone's colour over white.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 600}, {600, 5}, {1194, 600}, {600, 1194}}) {
    const uint32_t c = px(x, y);
    EXPECT_NE(c, 0xFFFFFFu) << x << "," << y;
    EXPECT_GT(c & 0xFF, (c >> 16) & 0xFF) << "blue over red: index 5 (#6EA1B7)";
  }
  // Inside: no joins between the zone's cells and no label.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{20, 600}, {600, 600}, {595, 20}, {1180, 1180}})
    EXPECT_EQ(px(x, y), 0xFFFFFFu) << x << "," << y;
  EXPECT_EQ(probe->BossTimes, 0);
}

// A block drawn again with its zones in the colours of its last draw (a battle's return) puts
// back the borders that draw left instead of stroking them, and uses its labels again where
// their lines are the same: its cells are those of a draw by a field that never drew it. With
// other colours, another label, or after another block, they are made anew.
TEST_F(StageMapRenderTest, ABlockDrawnAgainHasTheCellsOfAFreshDraw) {
  struct State {
    int32_t lv, bonus;  // the hero's level; zone 0's bonus record
    bool operator==(const State&) const = default;
  };
  auto set = [&](const State& st) {
    gd().lv = st.lv;
    gd().StageLvBonasData1.at(0) = st.bonus;
  };
  auto fresh = [&](int32_t num, const State& st) {
    set(st);
    auto other = make<Probe>(game());
    other->StageBitDSetStageLvSet(num);
    return blockCells(*other, num);
  };
  int32_t relabels = 0;
  // plain; white with one outline; boss marks; a cloud block; a lattice block
  for (const int32_t num : {1, 13, 58, 62, 30}) {
    SCOPED_TRACE(num);
    const int32_t high = std::max(2, probe->suitableLevel(num, probe->zoneCount(num) - 1));
    const State low{1, 0}, recoloured{high, 0}, relabelled{1, 23};
    const State states[] = {low, recoloured, relabelled};
    std::vector<std::vector<std::vector<uint32_t>>> want;
    for (const State& st : states) want.push_back(fresh(num, st));
    if (num != 13) {
      EXPECT_TRUE(want[0] != want[1]) << "the levels give the zones other colours";
    }
    relabels += want[0] != want[2];
    // The block drawn, again, at another level, back, with another label, back, after another
    // block, again.
    const std::pair<int32_t, State> steps[] = {{num, low}, {num, low},        {num, recoloured}, {num, low},
                                               {num, relabelled}, {num, low}, {2, low},          {num, low}};
    // Drawn at once, and as a load draws it: painted ahead into the last draw's pixels once its
    // cells are let go (a battle lets go of its block's), which then paints only where the
    // last overlay lay.
    for (const bool ahead : {false, true}) {
      for (const auto& [block, st] : steps) {
        set(st);
        if (ahead) {
          probe->prepareBlockDraw(block);
          probe->beginBlockDraw(block);
          probe->cutPendingCells();
        } else {
          probe->StageBitDSetStageLvSet(block);
        }
        if (block == num) {
          const auto i = std::size_t(std::find(std::begin(states), std::end(states), st) - std::begin(states));
          EXPECT_TRUE(blockCells(*probe, num) == want[i])
              << "level " << st.lv << ", bonus " << st.bonus << (ahead ? ", painted ahead" : "");
        }
        if (ahead) probe->releaseCellsOf(block);
      }
    }
  }
  EXPECT_GT(relabels, 0) << "a bonus gives zone 0 a second line";
}

TEST_F(StageMapRenderTest, BossMarksSkipBeatenBossesAndTouchRectanglesSurroundThem) {
  probe->StageBitDSetStageLvSet(58);
  ASSERT_EQ(probe->BossTimes, 6);
  EXPECT_EQ(std::vector<int32_t>(probe->BossData.begin(), probe->BossData.begin() + 6),
            (std::vector<int32_t>{14, 15, 16, 17, 18, 19}));
  const Rect r0 = *probe->BossRect[0];
  const auto rectObject = probe->BossRect[0].get();

  gd().bossHanteiV[15] = 1;
  probe->StageBitDSetStageLvSet(58);
  ASSERT_EQ(probe->BossTimes, 5);
  EXPECT_EQ(std::vector<int32_t>(probe->BossData.begin(), probe->BossData.begin() + 5),
            (std::vector<int32_t>{14, 16, 17, 18, 19}));
  EXPECT_EQ(probe->BossRect[0].get(), rectObject) << "a slot's rectangle is reused";
  EXPECT_DOUBLE_EQ(probe->BossRect[0]->x, r0.x);
  // Centred on the table's point, 4 px wider each side, from 4 above the top to 12 above the bottom.
  const Rect& r = *probe->BossRect[0];
  EXPECT_DOUBLE_EQ(r.x + r.width / 2, 800);
  EXPECT_DOUBLE_EQ(r.y + (r.height + 8) / 2 + 4, 1300);

  for (int32_t b = 14; b <= 19; ++b) gd().bossHanteiV[b] = 1;
  probe->StageBitDSetStageLvSet(58);
  EXPECT_EQ(probe->BossTimes, 0);
}

TEST_F(StageMapRenderTest, EdgeStripDrawsOneRowBareAndLeavesTheCurrentBlockAlone) {
  probe->StageBitDSetStageLvSet(1);
  const int32_t times = probe->BossTimes, w = probe->mapSizeW;
  ASSERT_EQ(times, 1);
  probe->StageBitDdispose();
  probe->StageBitDdispose();
  probe->StageBitDSetStageLvSet(13, "u");
  EXPECT_EQ(probe->BossTimes, times);
  EXPECT_EQ(probe->mapSizeW, w);
  // Block 13 spans rows 21..23, columns 17..19: only its top row is drawn, white and bare.
  for (int32_t c = 17; c <= 19; ++c) {
    EXPECT_EQ(probe->cellLoadState(21, c), 2);
    EXPECT_EQ(probe->cellLoadState(22, c), 0);
    EXPECT_EQ(probe->cellPicture(21, c)->getPixel(5, 200), 0xFFFFFFu) << "no border in a strip";
  }
}

TEST_F(StageMapRenderTest, AgeingKeepsACellOnePassAndReleasesItOnTheSecond) {
  probe->StageBitDSetStageLvSet(13);
  EXPECT_EQ(probe->cellLoadState(22, 18), 2);
  probe->StageBitDdispose();
  EXPECT_EQ(probe->cellLoadState(22, 18), 1);
  EXPECT_EQ(probe->cellPicture(22, 18)->width(), 400);
  probe->StageBitDdispose();
  EXPECT_EQ(probe->cellLoadState(22, 18), 0);
  EXPECT_EQ(probe->cellPicture(22, 18)->width(), 1);
  EXPECT_EQ(probe->cellPicture(22, 18)->getPixel(0, 0), 0x101010u);
  // Released cells share their placeholder; drawn again and released again, the others keep it.
  EXPECT_EQ(probe->cellPicture(22, 18), probe->cellPicture(22, 17));
  probe->StageBitDSetStageLvSet(13);
  probe->StageBitDdispose();
  probe->StageBitDdispose();
  EXPECT_EQ(probe->cellPicture(22, 17)->width(), 1);
  EXPECT_EQ(probe->cellPicture(22, 17)->getPixel(0, 0), 0x101010u);
  // An unknown block draws nothing and says so.
  probe->StageBitDSetStageLvSet(69);
  EXPECT_TRUE(trace.contains("エラー:StageBitDSet:1Not_num 69"));
}

// A block drawn whole again (after a battle), cut a row at a time by the load, or painted
// ahead on a thread of its own has the cells of a fresh draw, overlay included; the field
// lets go of what it drew when it is left.
TEST_F(StageMapRenderTest, ADrawAgainARowByRowDrawAndOnePaintedAheadGiveTheCellsOfAFreshDraw) {
  for (int32_t num : {1, 62}) {  // a plain block, and a cloud block over its sky
    SCOPED_TRACE(num);
    auto fresh = make<Probe>(game());
    fresh->StageBitDSetStageLvSet(num);
    const auto expected = blockCells(*fresh, num);
    ASSERT_FALSE(expected.empty());
    fresh->StageBitDSetStageLvSet(num);
    EXPECT_EQ(blockCells(*fresh, num), expected) << "drawn again";

    probe->beginBlockDraw(num);
    const int32_t rows = probe->mapSizeHM / probe->mapSizeH;
    int32_t steps = 0;
    while (probe->blockDrawPending() && steps < 20) {
      probe->cutPendingCells(1);
      ++steps;
    }
    EXPECT_EQ(steps, rows);
    EXPECT_EQ(blockCells(*probe, num), expected) << "row by row";
    EXPECT_EQ(probe->BossTimes, fresh->BossTimes);

    // Each draw's picture is painted ahead, off the frame thread; one painted ahead while a
    // draw still cuts its cells leaves that draw's as it is.
    probe->prepareBlockDraw(num);
    probe->beginBlockDraw(num);
    probe->cutPendingCells(1);
    probe->prepareBlockDraw(num);
    probe->cutPendingCells();
    EXPECT_EQ(blockCells(*probe, num), expected) << "painted ahead";
    probe->beginBlockDraw(num);
    probe->cutPendingCells();
    EXPECT_EQ(blockCells(*probe, num), expected) << "painted with the draw";
  }
  ASSERT_EQ(game()->stagemap->MapNum, 1);
  EXPECT_TRUE(game()->stagemap->holdsBlockDrawing());
  game()->stagemap->endf();
  EXPECT_FALSE(game()->stagemap->holdsBlockDrawing());
  // A draw left half done is finished before the cells age.
  probe->beginBlockDraw(1);
  probe->cutPendingCells(1);
  probe->StageBitDdispose();
  EXPECT_FALSE(probe->blockDrawPending());
  EXPECT_EQ(probe->cellLoadState(13, 11), 1);
}

// A block's cells are views of one picture of the block as drawn: a copy of the block's
// picture with the zone overlay (borders, labels, boss marks) drawn straight over it. That is
// the overlay drawn on its own and laid over the picture, to the rounding of the layers drawn
// where the overlay is partly see-through, and the very picture where it leaves it clear.
// An edge strip's cells are views of the strip's picture. A block drawn again once
// everything of it was let go has the same cells.
TEST_F(StageMapRenderTest, CellsAreViewsOfThePictureWithTheOverlayDrawnOverIt) {
  for (int32_t num : {1, 58, 62}) {  // plain, with boss marks, a cloud block
    SCOPED_TRACE(num);
    probe->beginBlockDraw(num);
    ASSERT_TRUE(probe->pendingDrawing());
    const Image drawn = probe->pendingDrawing()->toImage();
    const auto pic = StageMapBitData::GetStageMapBitD(num);
    ASSERT_TRUE(pic);
    const int32_t W = pic->width(), H = pic->height();
    BitmapData overlay(W, H, true, 0);
    probe->drawZoneBorders(overlay, num, W, H);
    probe->drawZoneLabels(overlay, num, W, H);
    probe->BossTimes = 0;
    probe->drawBossMarks(overlay, num);
    auto laid = pic->clone();
    laid->draw(overlay);
    const Image laidImage = laid->toImage(), overlayImage = overlay.toImage(), picImage = pic->toImage();
    ASSERT_EQ(drawn.pixels.size(), laidImage.pixels.size());
    int worst = 0, marked = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
      if (overlayImage.pixels[i] >> 24 == 0) {
        ASSERT_EQ(drawn.pixels[i], picImage.pixels[i]) << "pixel " << i % W << "," << i / W << " under a clear overlay";
        continue;
      }
      ++marked;
      for (int sh = 0; sh <= 16; sh += 8)
        worst = std::max(worst, std::abs(int((drawn.pixels[i] >> sh) & 0xFF) - int((laidImage.pixels[i] >> sh) & 0xFF)));
    }
    EXPECT_GT(marked, W) << "the overlay is drawn";
    EXPECT_LE(worst, 2) << "a border's two strokes lie over each other: each rounds";
    probe->cutPendingCells();
    const int32_t cw = probe->mapSizeW, ch = probe->mapSizeH;
    int32_t cells = 0;
    for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
      for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
        const auto& c = probe->cellRecord(row, col);
        if (c[0] != num) continue;
        const auto& cell = probe->cellPicture(row, col);
        EXPECT_TRUE(cell->sharesPixels());
        const Image got = cell->toImage();
        for (int32_t y = 0; y < ch; ++y)
          ASSERT_TRUE(std::equal(got.pixels.begin() + y * cw, got.pixels.begin() + (y + 1) * cw,
                                 drawn.pixels.begin() + std::size_t(c[4] * ch + y) * W + c[3] * cw))
              << "cell " << c[3] << "," << c[4] << " row " << y;
        ++cells;
      }
    EXPECT_EQ(cells, (probe->mapSizeWM / cw) * (probe->mapSizeHM / ch));

    const auto asCut = blockCells(*probe, num);
    probe->StageBitDdispose();
    probe->StageBitDdispose();
    probe->StageBitDSetStageLvSet(num);
    EXPECT_EQ(blockCells(*probe, num), asCut) << "drawn again from its art";
  }
  // A strip is painted on its own, whether or not the block was just drawn whole: each of its
  // cells is the part of the block's picture at its place.
  for (int32_t num : {2, 62}) {
    SCOPED_TRACE(num);
    const auto& origin = probe->cellRecord(probe->StageMapPointData[num][1], probe->StageMapPointData[num][0]);
    const auto [W, H] = StageMapBitData::pictureSize(num);
    const int32_t rows = origin[6], cw = W / origin[5], ch = H / rows;
    ASSERT_GT(rows, 1);
    const auto whole = StageMapBitData::GetStageMapBitD(num);
    for (bool drawnWhole : {false, true}) {
      if (drawnWhole) probe->StageBitDSetStageLvSet(num);
      probe->StageBitDSetStageLvSet(num, "l");
      for (int32_t r = 0; r < rows; ++r) {
        const auto& cell = probe->cellPicture(probe->StageMapPointData[num][1] + r, probe->StageMapPointData[num][0]);
        EXPECT_TRUE(cell->sharesPixels());
        EXPECT_EQ(cell->toImage().pixels, BitmapData::view(*whole, 0, r * ch, cw, ch, false)->toImage().pixels)
            << r << (drawnWhole ? " after a whole draw" : "");
      }
    }
  }
}

// A block drawn again once the cells of its last draw were all let go (a battle lets go of
// those of the block it is fought in) is drawn into that draw's pixels, whose pages are in
// place; while cells still show them, into pixels of its own, and those cells keep theirs.
TEST_F(StageMapRenderTest, ADrawReusesTheLastDrawsPixelsOnceItsCellsAreLetGo) {
  auto draw = [this] {
    probe->prepareBlockDraw(1);
    probe->beginBlockDraw(1);
    return std::weak_ptr<const BitmapData>(probe->pendingDrawing());
  };
  const auto first = draw();
  probe->cutPendingCells();
  const auto asCut = blockCells(*probe, 1);
  const auto second = draw();
  EXPECT_NE(second.lock(), first.lock()) << "cells still show the last draw";
  probe->cutPendingCells();
  EXPECT_EQ(blockCells(*probe, 1), asCut);
  probe->releaseCellsOf(1);
  const auto third = draw();
  EXPECT_FALSE(third.expired());
  EXPECT_EQ(third.lock(), second.lock());
  probe->cutPendingCells();
  EXPECT_EQ(blockCells(*probe, 1), asCut);
}

// The field draws each zone label on its own, so while it draws one every label it keeps
// lies undrawn. It keeps the labels of a few blocks, so that a walk back to a block it left
// finds them drawn: the last label of the block it returns to is laid from what was kept.
TEST_F(StageMapRenderTest, AWalkBackToABlockFindsItsLabelsDrawn) {
  struct Walk {
    std::vector<int32_t> blocks;  // drawn in turn; the last is the block walked back to
    const char* why;
  };
  const Walk walks[] = {
      {{3, 4, 3}, "one block between: 0.7 MB of labels kept"},
      {{3, 5, 8, 3}, "two blocks between: 1.2 MB kept, all but one label undrawn at each drawing"},
      {{5, 8, 9, 5}, "two larger blocks between: 1.3 MB kept"},
  };
  std::vector<std::string> missed;
  for (const Walk& w : walks) {
    auto field = make<Probe>(game());
    for (int32_t num : w.blocks) field->beginBlockDraw(num);
    const Renderer::Stats& last = field->pictureRenderer().stats();
    if (last.cacheHits == 0 || last.cacheMisses != 0)
      missed.push_back(std::string(w.why) + ": " + std::to_string(last.cacheMisses) + " of its texts painted again");
  }
  EXPECT_EQ(missed, std::vector<std::string>{});
}

TEST_F(StageMapRenderTest, FogKindsByBlockAndBlockFiftySevenRunningBackwards) {
  struct Case {
    int32_t block, kind;
  } cases[] = {{1, 2}, {3, 1}, {2, 4}, {10, 5}, {13, 10}, {30, 3}, {58, 11}, {68, 5}, {0, 3}, {99, 3}};
  for (const Case& c : cases) {
    probe->fogSetFunc(c.block);
    EXPECT_EQ(probe->fogKind(), c.kind) << "block " << c.block;
  }
  EXPECT_TRUE(trace.contains("エラー:fogSetFunc:1Not_num 99"));

  // Block 57: layer 1 runs at -1. Every new drift rate there is at most 0.15, so from the
  // clock's 30th frame on its drift stops growing.
  Random::setSource([] { return 0.999; });
  probe->fogSetFunc(57);
  for (int i = 0; i < 29; ++i) probe->fogFunc();
  const int32_t drift = probe->fogDrift(1);
  EXPECT_EQ(probe->fogClock(1), -30);
  for (int i = 0; i < 40; ++i) probe->fogFunc();
  EXPECT_EQ(probe->fogDrift(1), drift);
  EXPECT_EQ(probe->fogClock(1), -70);
}

// Developers: ZEN_BLOCK_PNG=/path.png ZEN_BLOCK=58 writes the block as drawn, cells joined.
TEST_F(StageMapRenderTest, BlockPicture) {
  const char* path = std::getenv("ZEN_BLOCK_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_BLOCK_PNG (and ZEN_BLOCK) to write a drawn block";
  const int32_t num = std::getenv("ZEN_BLOCK") ? std::atoi(std::getenv("ZEN_BLOCK")) : 1;
  if (std::getenv("ZEN_HARD")) gd().hardmode = 1;
  if (std::getenv("ZEN_LV")) gd().lv = std::atoi(std::getenv("ZEN_LV"));
  probe->StageBitDSetStageLvSet(num);
  BitmapData sheet(probe->mapSizeWM, probe->mapSizeHM, false, 0xFF000000);
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
      const auto& c = probe->cellRecord(row, col);
      if (c[0] != num) continue;
      const auto& pic = probe->cellPicture(row, col);
      sheet.copyPixels(*pic, pic->rect(), {double(c[3] * probe->mapSizeW), double(c[4] * probe->mapSizeH)});
    }
  EXPECT_EQ(cairo_surface_write_to_png(sheet.surface(), path), CAIRO_STATUS_SUCCESS);
}

// Developers: ZEN_FIELD_PNG=/path.png ZEN_BLOCK=2 writes the field layer standing in that
// block's middle cell after its load and two seconds.
TEST_F(StageMapRenderTest, FieldPicture) {
  const char* path = std::getenv("ZEN_FIELD_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_FIELD_PNG (and ZEN_BLOCK) to write the field in a block";
  const int32_t num = std::getenv("ZEN_BLOCK") ? std::atoi(std::getenv("ZEN_BLOCK")) : 1;
  auto& m = map();
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
      const auto& c = m.cellRecord(row, col);
      if (c[0] == num && c[3] == c[5] / 2 && c[4] == c[6] / 2) {
        m.mapnx = col;
        m.mapny = row;
      }
    }
  m.MapNum = num;
  m.BattleStartOn = false;
  m.MapLoadStart(3);
  ticksUntilLoaded();
  tick(60);
  BitmapData shot(640, Const::AppH(), false, 0xFF000000);
  shot.draw(m);
  EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
