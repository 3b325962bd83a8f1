#pragma once
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/StageMapVar_world.h"
#include "field/ZoneBorders.h"
#include "platform/base/Ahead.h"
#include "platform/display/PixelPatch.h"
#include "platform/display/Sprite.h"

namespace zen {

class Bitmap;
class BitmapData;
class Game;
class MovieClip;
class Renderer;
struct Rect;

// Base of the field screen, and the field's own layer: the world tables (the 100 x 30 grid
// of cells, block origins, zone grids and zone records) built once at start-up and never
// changed afterwards, except for the load state of the cells. The field screen derives
// from it.
class StageMapVar : public Sprite {
 public:
  // [block, origin column, origin row, column in block, row in block, width, height,
  //  load state, spare]; nine zeros for a cell outside every block.
  using CellRecord = std::array<int32_t, 9>;
  // [suitable level, label x %, label y %]
  using ZoneRecord = std::array<int32_t, 3>;

  static constexpr int32_t MapTimes = 68;
  static constexpr int32_t GridRows = 100;
  static constexpr int32_t GridColumns = 30;

  explicit StageMapVar(Game* ga);
  ~StageMapVar() override;
  StageMapVar(const StageMapVar&) = delete;
  StageMapVar& operator=(const StageMapVar&) = delete;

  // Per block (index block - 1), per zone: the zone's suitable level and label point. Read by
  // the battle and the enemy catalogue as StageLvData[block - 1][zone][0].
  std::vector<std::vector<ZoneRecord>> StageLvData;

  // Checked look-ups for numbers that come from outside the tables (a saved position, a
  // saved block): outside the world they trace and answer a neutral value.
  static bool isBlock(int32_t num) { return num >= 1 && num <= MapTimes; }
  const CellRecord& cellRecord(int32_t row, int32_t column) const;  // nine zeros outside
  int32_t suitableLevel(int32_t block, int32_t zone) const;         // 0 outside
  int32_t zoneCount(int32_t block) const;                           // 0 outside

 protected:
  Game* ga;
  std::vector<std::vector<CellRecord>> StageMapData;      // [row][column]
  // The cell pictures of the world grid, [row][column]; a cell without a picture holds a
  // 1 x 1 placeholder, never nothing.
  std::vector<std::vector<std::shared_ptr<BitmapData>>> StageMapBitD;
  std::vector<std::array<int32_t, 2>> StageMapPointData;  // [block] = {column, row}
  std::vector<std::string> BonasTxt;                      // filled per run, by kind
  std::vector<std::vector<std::vector<int32_t>>> StageLvMap;  // [block - 1][row][column]

  // Builds every table from the given block rows, reporting faults on the trace. Format runs
  // it on the game's own world; tests run it on small faulty worlds.
  void FormatTables(const std::vector<WorldBlockRow>& rows);

  // --- loading and drawing ---
 public:
  // Border colour index (0..12 of TekiseiLvLineColor) of a zone of suitable level T for a hero
  // of level P; every zone of a hard run shows index 9.
  static int32_t TekiseiLvColorIndex(int32_t T, int32_t P, bool hard);
  // A generated picture by asset name, or nothing when it is unknown.
  static std::shared_ptr<BitmapData> namedPicture(const std::string& name);
  static const std::array<uint32_t, 13> TekiseiLvLineColor;
  static constexpr int32_t BossSlots = 9;
  // The two lines of a zone's label on the map: the level line, and the bonus line ("" when
  // the zone's bonus record has no uses left).
  static std::string labelLevelLine(int32_t level, bool hard);
  static std::string labelBonusLine(int32_t bonus, const std::vector<std::string>& bonasTxt);

  // Boss marks of the current block: live marks 0..BossTimes-1, their boss numbers and their
  // touch rectangles in block-picture pixels.
  int32_t BossTimes = 0;
  std::vector<int32_t> BossData = std::vector<int32_t>(BossSlots, 0);
  std::vector<std::shared_ptr<Rect>> BossRect = std::vector<std::shared_ptr<Rect>>(BossSlots);

  // Size of the current block's picture and of one of its cells.
  int32_t mapSizeWM = 0, mapSizeHM = 0, mapSizeW = 0, mapSizeH = 0;
  // The current block's top-left corner relative to the window-centre cell's picture.
  int32_t CurrentBlockX = 0, CurrentBlockY = 0;

  // Read access for tests and the walking code.
  const std::shared_ptr<BitmapData>& cellPicture(int32_t row, int32_t column) const {
    return StageMapBitD[row][column];
  }
  int32_t cellLoadState(int32_t row, int32_t column) const { return StageMapData[row][column][7]; }
  // Whether the field still holds pixels of a whole-block draw (pending, or kept for the next).
  bool holdsBlockDrawing() const { return drawn_ || lastDrawn_; }
  // The block as a pending draw draws it, before its cells are cut.
  std::shared_ptr<const BitmapData> pendingDrawing() const { return pendingDraw_ ? drawn_ : nullptr; }
  int32_t fogKind() const { return fogSyurui; }
  // Clock and drift of fog layer 1 or 2.
  int32_t fogClock(int32_t layer) const { return layer == 1 ? fogeeftime : fogeeftime2; }
  int32_t fogDrift(int32_t layer) const { return layer == 1 ? fogeefRtime : fogeefRtime2; }

 protected:
  // The hero's frames, shared with the run state ([row][frame]).
  std::vector<std::vector<std::shared_ptr<BitmapData>>>* SBitDV = nullptr;
  std::shared_ptr<Sprite> SSp;          // hero marker: shadow and SBit
  std::shared_ptr<Bitmap> SBit;         // the hero's current frame
  std::shared_ptr<Bitmap> SShadow;      // the marker's shadow
  std::shared_ptr<Sprite> BackSp;       // world layer: the cell window and the wall clip
  std::array<std::array<std::shared_ptr<Bitmap>, 3>, 3> StageMapBit;  // [row][column]
  std::shared_ptr<MovieClip> StageMapCurrentBlock;  // wall clip of the current block
  std::shared_ptr<Bitmap> fogBit, fogBit2;

  // Draws block num: mode "" the whole block with its zone overlay (making it the current
  // block), "d"/"u"/"l"/"r" only its bottom row/top row/left column/right column, bare.
  void StageBitDSetStageLvSet(int32_t num, const std::string& syutugennmuki = "");
  // Called by the whole-block draw once the block's sizes are known and before its zone
  // labels are drawn: what changes the labels of the block being drawn goes here.
  virtual void beforeZoneLabels() {}
  // Ageing of the cell pictures: drawn -> kept once -> released.
  void StageBitDdispose();
  // Ahead of the draws of a load that ages the cells, the release of those the cell window
  // does not show: every cell the window shows after the load is drawn by it, so they need
  // not be held while the new cells are made beside them. Those it shows take pixels of
  // their own, so that the pictures they were cut from can go, and are kept once (those a
  // battle return drew, which does not age them, included), for releaseCellsUnderTheCover
  // to let go as soon as the load's cover hides them.
  void releaseCellsOffScreen();
  void releaseCellsUnderTheCover();
  // The cells of block num, for when the block is drawn whole again before they could be
  // seen (the return from a battle).
  void releaseCellsOf(int32_t block);
  // A cell with no picture: one pixel, never shown. Every such cell shares one (a grid of
  // 3,000 bitmaps of their own held 2 MB); it is never disposed, unlike a cell's picture.
  static const std::shared_ptr<BitmapData>& blankCell(bool letGo);
  static void disposeCell(const std::shared_ptr<BitmapData>& cell);
  // The whole-block draw of StageBitDSetStageLvSet(num) spread over frames: begin makes the
  // block current and draws its zone overlay (borders, labels, boss marks) over a copy of its
  // picture; the cells are then cut up to `rows` rows at a time (all of them when 0). A
  // pending draw is finished before anything reads the cells (another whole-block draw, the
  // ageing, the cell window).
  void beginBlockDraw(int32_t num);
  // Has the block's enlarged picture, which the draw draws the overlay over, painted on a
  // thread of its own from now on: the draw frame then only takes it, and its memory is
  // filled, and its fresh pages paid, off the frame thread.
  void prepareBlockDraw(int32_t num);
  void cutPendingCells(int32_t rows = 0);
  bool blockDrawPending() const { return pendingDraw_.has_value(); }
  // The zone overlay of a whole-block draw, drawn into a bitmap of the block's size.
  void drawZoneBorders(BitmapData& overlay, int32_t num, int32_t W, int32_t H);
  // The borders over the block's bare picture as a whole-block draw draws them: put back as
  // the last draw of the block left them when its zones have the same colours again.
  void drawBlockBorders(BitmapData& picture, int32_t num, int32_t W, int32_t H);
  // The pieces of the block's zone outlines, in the colours of its zones for the hero's level.
  std::vector<ZoneBorders::Piece> zoneBorderPieces(int32_t num, int32_t W, int32_t H) const;
  void drawZoneLabels(BitmapData& overlay, int32_t num, int32_t W, int32_t H);
  void drawBossMarks(BitmapData& overlay, int32_t num);
  // Leaving the field: the pending draw and the block as drawn are let go.
  void releaseBlockDrawing();
  // The renderer of the field's pictures of its own: the labels over a block and the picture
  // of the field a battle or the menu shows. It keeps the texts and shapes it drew, most of
  // which are the same from one draw to the next, up to a few megabytes.
  Renderer& pictureRenderer();
  void fogSetFunc(int32_t num);
  void fogFunc();

 private:
  void releaseCell(int32_t row, int32_t column);
  bool shownInWindow(const BitmapData* cell) const;
  // Cuts cells (firstRow..lastRow, firstColumn..lastColumn) of cw x ch out of pic, which
  // holds the block as drawn from (picX, picY) on: each cell is a view of pic's pixels.
  void cutCells(int32_t num, const BitmapData& pic, int32_t firstRow, int32_t lastRow, int32_t firstColumn,
                int32_t lastColumn, int32_t cw, int32_t ch, int32_t picX, int32_t picY);

  // The block as the whole-block draw draws it (its enlarged picture, painted afresh from the
  // block's art at each draw, with the zone overlay drawn over it), held until its last row
  // of cells is cut (its cells then hold it). The bare picture is not kept: painting it again
  // writes the block's pixels once, as copying a kept one would, without 10 MB held for it.
  std::shared_ptr<BitmapData> drawn_;
  // The last block drawn, kept after its cells are cut: once they are all let go (a battle
  // lets go of the cells of the block it is fought in, which its return draws again), the
  // next draw of a block of its size draws into its pixels, whose pages are in place. Let go
  // at the next draw otherwise, so that it never holds a block's pixels its cells do not.
  std::shared_ptr<BitmapData> lastDrawn_;
  // The borders of the last block drawn as they lie over its bare picture, which is painted
  // the same at every draw: a battle's return draws the block it left again, most often with
  // its zones in the same colours, and hundreds of strokes cost its draw milliseconds.
  struct KeptBorders {
    int32_t num = 0;
    std::vector<uint32_t> colors;  // of each piece
    PixelPatch pixels;
  };
  std::optional<KeptBorders> keptBorders_;
  std::unique_ptr<Renderer> pictureRenderer_;
  // The bitmap a whole-block draw of W x H paints into (lastDrawn_ when it may).
  std::shared_ptr<BitmapData> bitmapForDraw(int32_t W, int32_t H);
  struct PendingDraw {
    int32_t num, R, C, cw, ch, nextRow;
  };
  std::optional<PendingDraw> pendingDraw_;
  // The block's picture painted ahead for the draw of block aheadNum_.
  zen::Ahead<std::shared_ptr<BitmapData>> ahead_;
  int32_t aheadNum_ = 0;
  int32_t fogSyurui = 3, fogmoveSyu = 0, fogmoveSyu2 = 0;
  int32_t fogeeftime = 0, fogeefRtime = 0, fogplus = 2;
  double fogeefRPlustime = 0;
  int32_t fogeeftime2 = 0, fogeefRtime2 = 0, fogplus2 = 2;
  double fogeefRPlustime2 = 0;
  // --- end of loading and drawing ---

 private:
  void Format();
  void StageMapDataSetFunc(int32_t num, int32_t x, int32_t y, int32_t w, int32_t h);
};

}  // namespace zen
