// The drawing half of the field: block pictures cut into cell pictures with their zone
// overlay (borders, labels, boss marks), the ageing of cell pictures, and the fog.
#include <algorithm>
#include <cmath>

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "field/StageMapBitData.h"
#include "field/StageMapBlockData.h"
#include "field/StageMapRenderTables.h"
#include "field/StageMapVar.h"
#include "field/ZoneBorders.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rect.h"
#include "platform/display/Shape.h"
#include "platform/render/PixelBox.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {

// Turns block pictures into the cell pictures of the map grid and moves the fog over them.
// prepareBlockDraw has a worker make a picture and an empty overlay; beginBlockDraw takes them and
// draws borders, labels and bosses on the overlay; cutPendingCells lays the picture under it row
// by row and stores the cells in StageMapBitD. Neighbouring blocks give just an edge strip. Entry
// 7 of a cell's record is its age: 2 freshly cut, 1 aged once, 0 released, and the release methods
// go by it. fogSetFunc sets the fog up for a block and fogFunc moves it one step per call.
const std::array<uint32_t, 13> StageMapVar::TekiseiLvLineColor = {
    0x192029, 0x192029, 0x35464D, 0x4D6D7A, 0x6EA1B7, 0x6EA1B7, 0x90E0FF,
    0xAD9B4F, 0xD08810, 0xB85A0A, 0xAA3307, 0x9E1D04, 0x900000};

// Maps a zone's level T against the player's level P to an index into TekiseiLvLineColor. With P
// 100, 90 to 110 gives 6; below that the limits are 35, 46, 57, 68 and 79 for 0 to 4, then 5;
// above it 118, 131, 145, 168 and 190 start 8 to 12, and what lies under 118 gives 7.
int32_t StageMapVar::TekiseiLvColorIndex(int32_t T, int32_t P, bool hard) {
  // One colour for all zones, so that the borders do not give away the level that the label hides
  // in hard mode.
  if (hard) return 9;
  const double t = T, p = P;
  if (0.9 * p <= t && t <= 1.1 * p) return 6;
  if (t <= p) {
    // The subtracted constants shut out the lowest colours for a low P: at P 10 the first three
    // limits are negative, so a zone of level 1 gets index 3.
    if (t <= 0.5 * p - 15) return 0;
    if (t <= 0.58 * p - 12) return 1;
    if (t <= 0.66 * p - 9) return 2;
    if (t <= 0.74 * p - 6) return 3;
    if (t <= 0.82 * p - 3) return 4;
    return 5;
  }
  if (t >= 1.4 * p + 50) return 12;
  if (t >= 1.3 * p + 38) return 11;
  if (t >= 1.2 * p + 25) return 10;
  if (t >= 1.15 * p + 16) return 9;
  if (t >= 1.1 * p + 8) return 8;
  return 7;
}

// Returns null for a name that is not registered or a picture without width, so callers test the
// result before they draw.
std::shared_ptr<BitmapData> StageMapVar::namedPicture(const std::string& name) {
  registerAllAssets();
  auto img = AssetRegistry::instance().sharedPicture(name);
  if (!img || img->width <= 0) return nullptr;
  return BitmapData::sharing(img, true);
}

namespace {

// A label clip: the level line and the bonus line, centred on a point 120 px right of and
// 40 px below the clip's origin, each over a dark copy of itself.
// The pixels an overlay piece drawn over bounds may touch: its bounds' whole pixels and a few
// around them for the edges its drawing softens; the piece is drawn clipped to them, so that
// they hold all it changed.
PixelBox overlayBox(const Rect& bounds) { return outerBox(bounds, 4); }
Rect boxRect(const PixelBox& b) { return Rect{double(b.x0), double(b.y0), double(b.w()), double(b.h())}; }

int32_t labelFont() { return (L::LNum == 2 || L::LNum == 3 || L::LNum == 4) ? L::FontNum() : 1; }

std::shared_ptr<Sprite> labelClip(const std::string& t1, const std::string& t2, int32_t font) {
  auto clip = make<Sprite>();
  auto line = [&](int32_t y, int32_t size, uint32_t color, const std::string& s) {
    if (s.empty()) return;
    clip->addChild(Tool_Text::TFCENTERGet(2, y + 2, 240, font, size, 0x000000, s));
    clip->addChild(Tool_Text::TFCENTERGet(0, y, 240, font, size, color, s));
  };
  line(6, 24, 0xFFFFFF, t1);
  line(40, 20, 0xFFE870, t2);
  return clip;
}

}  // namespace

void StageMapVar::StageBitDSetStageLvSet(int32_t num, const std::string& syutugennmuki) {
  const auto [W, H] = StageMapBitData::pictureSize(num);
  if (W <= 0 || H <= 0 || !isBlock(num)) {
    Trace::line("エラー:StageBitDSet:1Not_num " + std::to_string(num) + " " + syutugennmuki);
    return;
  }
  const auto& origin = StageMapPointData[num];
  const CellRecord& first = StageMapData[origin[1]][origin[0]];
  const int32_t C = std::max(1, first[5]), R = std::max(1, first[6]);
  const int32_t cw = W / C, ch = H / R;

  if (!syutugennmuki.empty()) {
    int32_t r0 = 0, r1 = R - 1, c0 = 0, c1 = C - 1;
    if (syutugennmuki == "d") r0 = R - 1;
    else if (syutugennmuki == "u") r1 = 0;
    else if (syutugennmuki == "l") c1 = 0;
    else if (syutugennmuki == "r") c0 = C - 1;
    // Only the strip of cells shown next to the current block is made: the cells read a
    // picture of the strip alone, which goes with the last of them.
    auto strip = StageMapBitData::GetStageMapBitD(num, c0 * cw, r0 * ch, (c1 - c0 + 1) * cw, (r1 - r0 + 1) * ch);
    if (!strip) return;
    cutCells(num, *strip, r0, r1, c0, c1, cw, ch, c0 * cw, r0 * ch);
    strip->dispose();
    return;
  }
  beginBlockDraw(num);
  cutPendingCells();
}

void StageMapVar::beginBlockDraw(int32_t num) {
  cutPendingCells();
  const auto [W, H] = StageMapBitData::pictureSize(num);
  if (W <= 0 || H <= 0 || !isBlock(num)) {
    Trace::line("エラー:StageBitDSet:1Not_num " + std::to_string(num));
    return;
  }
  const auto& origin = StageMapPointData[num];
  const CellRecord& first = StageMapData[origin[1]][origin[0]];
  const int32_t C = std::max(1, first[5]), R = std::max(1, first[6]);
  const int32_t cw = W / C, ch = H / R;
  std::shared_ptr<BitmapData> drawn;
  if (ahead_.pending()) {
    drawn = ahead_.take([] { return std::shared_ptr<BitmapData>(); });
    if (aheadNum_ != num || !drawn || drawn->width() != W || drawn->height() != H) drawn.reset();
  }
  if (!drawn) {
    drawn = bitmapForDraw(num, W, H);
    if (!StageMapBitData::paintPicture(num, *drawn)) drawn.reset();
  }
  if (!drawn) {
    Trace::line("エラー:StageBitDSet:1Not_num " + std::to_string(num));
    return;
  }

  graphics().clear();
  if (num >= 61 && num <= 68) {
    graphics().beginFill(0xFCFDFF);
    graphics().drawRect(0, 100, 640, Const::AppH() - 200);
    graphics().endFill();
  }
  if (StageMapCurrentBlock && BackSp) BackSp->removeChild(StageMapCurrentBlock);
  StageMapCurrentBlock = StageMapBlockData::GetStageMapBlock(num);
  if (StageMapCurrentBlock && BackSp) {
    StageMapCurrentBlock->setVisible(false);
    BackSp->addChild(StageMapCurrentBlock);
  }
  mapSizeWM = W;
  mapSizeHM = H;
  mapSizeW = cw;
  mapSizeH = ch;

  beforeZoneLabels();
  // The overlay is drawn straight over the picture: no bitmap of its own to wipe and then
  // lay over the block, each the size of the block.
  drawn_ = std::move(drawn);
  drawnOverlay_ = OverlayBoxes{num, {}};
  drawBlockBorders(*drawn_, num, W, H);
  drawZoneLabels(*drawn_, num, W, H);
  BossTimes = 0;
  drawBossMarks(*drawn_, num);
  pendingDraw_ = PendingDraw{num, R, C, cw, ch, 0};
}

namespace {
// What the renderer of the field's own pictures keeps: the labels of a few blocks and the
// texts of the field's panel. Each label is a drawing of its own, so at the end of one every
// other label went undrawn: all of it may be what the last drawing did not draw. (With only a
// screen's share of that, a megabyte, a walk back to a block left two blocks before would
// paint its labels again.)
constexpr std::size_t kPictureCacheBytes = std::size_t(3) << 19;
}  // namespace

Renderer& StageMapVar::pictureRenderer() {
  if (!pictureRenderer_) {
    pictureRenderer_ = std::make_unique<Renderer>();
    pictureRenderer_->setCacheBudget(kPictureCacheBytes, kPictureCacheBytes);
  }
  return *pictureRenderer_;
}

void StageMapVar::prepareBlockDraw(int32_t num) {
  if (!isBlock(num)) return;
  // The block's picture depends on nothing but its number, so one begun earlier for this
  // block (the title's, for the run start) is the one this load draws.
  if (ahead_.pending() && aheadNum_ == num) return;
  // A load begun again for another block before its draw.
  if (ahead_.pending()) ahead_.take([] { return std::shared_ptr<BitmapData>(); });
  const auto [W, H] = StageMapBitData::pictureSize(num);
  if (W <= 0 || H <= 0) return;
  aheadNum_ = num;
  // The bitmap is made here, so that its memory is the game's own heap's (what a thread of
  // its own allocates stays in its heap), and painted there, which pays for its fresh pages;
  // no one else sees it until it is taken. The art is shared and only read. Its memory is
  // left as it is here: the paint writes every pixel (a 1600 x 1600 bitmap is 10 MB).
  std::optional<std::vector<PixelBox>> repaint;
  std::shared_ptr<BitmapData> into = bitmapForDraw(num, W, H, &repaint);
  lastDrawn_.reset();
  ahead_.start([num, into, repaint = std::move(repaint)] {
    const bool painted =
        repaint ? StageMapBitData::paintBoxes(num, *repaint, *into) : StageMapBitData::paintPicture(num, *into);
    return painted ? into : nullptr;
  });
}

std::shared_ptr<BitmapData> StageMapVar::bitmapForDraw(int32_t num, int32_t W, int32_t H,
                                                       std::optional<std::vector<PixelBox>>* repaint) {
  // Every draw has a bitmap of its own (its cells keep it): the last draw's once they have
  // let it go, whose pages are in place, else a new one.
  OverlayBoxes last = std::move(lastOverlay_);
  lastOverlay_ = {};
  if (lastDrawn_ && !lastDrawn_->viewed() && lastDrawn_->width() == W && lastDrawn_->height() == H) {
    if (repaint && last.num == num) *repaint = std::move(last.boxes);
    return std::move(lastDrawn_);
  }
  return BitmapData::unwritten(W, H, false);
}

void StageMapVar::cutPendingCells(int32_t rows) {
  if (!pendingDraw_) return;
  auto& p = *pendingDraw_;
  const int32_t last = rows > 0 ? std::min(p.R, p.nextRow + rows) - 1 : p.R - 1;
  // The row's cells are views of the block as drawn.
  cutCells(p.num, *drawn_, p.nextRow, last, 0, p.C - 1, p.cw, p.ch, 0, 0);
  p.nextRow = last + 1;
  if (p.nextRow < p.R) return;
  pendingDraw_.reset();
  // Its cells hold it now; the next draw paints into it once they let it go.
  lastDrawn_ = std::move(drawn_);
  lastOverlay_ = std::move(drawnOverlay_);
  drawnOverlay_ = {};
}

void StageMapVar::releaseBlockDrawing() {
  if (ahead_.pending()) ahead_.take([] { return std::shared_ptr<BitmapData>(); });
  pendingDraw_.reset();
  drawn_.reset();
  lastDrawn_.reset();
  drawnOverlay_ = {};
  lastOverlay_ = {};
  keptBorders_.reset();
  keptLabels_.clear();
}

void StageMapVar::cutCells(int32_t num, const BitmapData& pic, int32_t firstRow, int32_t lastRow,
                           int32_t firstColumn, int32_t lastColumn, int32_t cw, int32_t ch, int32_t picX,
                           int32_t picY) {
  const auto& origin = StageMapPointData[num];
  const int32_t x0 = origin[0], y0 = origin[1];
  for (int32_t iy = firstRow; iy <= lastRow; ++iy) {
    for (int32_t ix = firstColumn; ix <= lastColumn; ++ix) {
      const int32_t row = y0 + iy, column = x0 + ix;
      if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) continue;
      auto cell = BitmapData::view(pic, ix * cw - picX, iy * ch - picY, std::max(1, cw), std::max(1, ch), false);
      disposeCell(StageMapBitD[row][column]);
      StageMapBitD[row][column] = cell;
      StageMapData[row][column][7] = 2;
    }
  }
}

namespace {

void strokeBorders(BitmapData& overlay, const std::vector<ZoneBorders::Piece>& lines) {
  auto stroke = [&](double width, double alpha, CapsStyle caps) {
    auto s = make<Shape>();
    for (const ZoneBorders::Piece& l : lines) {
      s->graphics().lineStyle(width, l.color, alpha, true, LineScaleMode::Normal, caps);
      s->graphics().moveTo(l.x0, l.y0);
      s->graphics().lineTo(l.x1, l.y1);
    }
    overlay.draw(*s);
  };
  stroke(3, 0.7, CapsStyle::None);
  stroke(7, 0.3, CapsStyle::Square);
}

// The wider of the two strokes, which reaches as far as the other.
constexpr double kWidestBorder = 7;

}  // namespace

std::vector<ZoneBorders::Piece> StageMapVar::zoneBorderPieces(int32_t num, int32_t W, int32_t H) const {
  const auto& grid = StageLvMap[num - 1];
  if (grid.empty() || grid[0].empty()) return {};
  const int32_t zw = W / static_cast<int32_t>(grid[0].size()), zh = H / static_cast<int32_t>(grid.size());
  const int32_t P = ga && ga->gdata ? ga->gdata->lv : 1;
  const bool hard = ga && ga->gdata && ga->gdata->hardmode == 1;
  return ZoneBorders::pieces(grid, zw, zh, [&](int32_t z) {
    return TekiseiLvLineColor[TekiseiLvColorIndex(suitableLevel(num, z), P, hard)];
  });
}

void StageMapVar::drawZoneBorders(BitmapData& overlay, int32_t num, int32_t W, int32_t H) {
  strokeBorders(overlay, zoneBorderPieces(num, W, H));
}

void StageMapVar::drawBlockBorders(BitmapData& picture, int32_t num, int32_t W, int32_t H) {
  const auto lines = zoneBorderPieces(num, W, H);
  for (const auto& l : lines) drawnOverlay_.boxes.push_back(ZoneBorders::reach(l, kWidestBorder));
  std::vector<uint32_t> colors;
  colors.reserve(lines.size());
  for (const auto& l : lines) colors.push_back(l.color);
  if (keptBorders_ && keptBorders_->num == num && keptBorders_->colors == colors && keptBorders_->pixels.fits(picture)) {
    keptBorders_->pixels.put(picture);
    return;
  }
  keptBorders_.reset();
  strokeBorders(picture, lines);
  std::vector<PixelBox> reached;
  reached.reserve(lines.size());
  for (const auto& l : lines) reached.push_back(ZoneBorders::reach(l, kWidestBorder));
  keptBorders_ = KeptBorders{num, std::move(colors), PixelPatch::take(picture, reached)};
}

std::string StageMapVar::labelLevelLine(int32_t level, bool hard) {
  return L::Str("適正レベル:", "ACTUAL LV: ", "適合LV: ", "适合LV: ", "적정 LV: ", "NV APTO: ", "LV Tepat:") +
         (hard ? std::string("? ? ? ? ?") : std::to_string(level));
}

std::string StageMapVar::labelBonusLine(int32_t bonus, const std::vector<std::string>& bonasTxt) {
  // The last digit is the amount and the rest picks the name: 23 gives name 2 with "(3)", while 20
  // has no amount and gives no line. A kind outside the list still shows its amount, with an empty
  // name.
  const int32_t u = bonus % 10, kind = bonus / 10;
  if (u == 0) return "";
  const std::string name = kind >= 0 && kind < static_cast<int32_t>(bonasTxt.size()) ? bonasTxt[kind] : "";
  return L::Str("ボーナス:", "BONUS: ", "額外獎勵: ", "额外奖励: ", " 보너스: ", "Bonus: ", "Bonus: ") + name + "(" +
         std::to_string(u) + ")";
}

void StageMapVar::drawZoneLabels(BitmapData& overlay, int32_t num, int32_t W, int32_t H) {
  const bool hard = ga && ga->gdata && ga->gdata->hardmode == 1;
  const auto& zones = StageLvData[num - 1];
  const int32_t font = labelFont();
  // The clips of the last draw are used again where their lines are the same: most are, from
  // one draw of a block to the next, and each line is four laid-out texts.
  std::map<KeptLabel, std::shared_ptr<Sprite>> kept;
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const int32_t b = ga && ga->gdata && z < ga->gdata->StageLvBonasData1.size() ? ga->gdata->StageLvBonasData1[z] : 0;
    KeptLabel key{labelLevelLine(zones[z][0], hard), labelBonusLine(b, BonasTxt), font};
    auto& clip = kept[key];
    if (!clip) {
      auto last = keptLabels_.find(key);
      clip = last != keptLabels_.end() ? last->second : labelClip(key.level, key.bonus, font);
    }
    Matrix m;
    m.tx = W * zones[z][1] / 100.0 - 120;
    m.ty = H * zones[z][2] / 100.0 - 40;
    const PixelBox box = overlayBox(m.transformRect(clip->getBounds(clip.get())));
    drawnOverlay_.boxes.push_back(box);
    overlay.unshare();
    pictureRenderer().drawInto(overlay, *clip, m, {}, BlendMode::Normal, boxRect(box), false);
  }
  keptLabels_ = std::move(kept);
}

void StageMapVar::drawBossMarks(BitmapData& overlay, int32_t num) {
  const std::vector<int32_t>* beaten = ga && ga->gdata ? &ga->gdata->bossHanteiV : nullptr;
  for (const BossMarkRow& row : bossMarkRows()) {
    if (row.block != num) continue;
    const bool isBeaten = beaten && row.boss < static_cast<int32_t>(beaten->size()) &&
                          (*beaten)[row.boss] != 0;
    if (isBeaten || BossTimes >= BossSlots) continue;
    const int32_t k = BossTimes;
    BossData[k] = row.boss;
    auto boss = namedPicture(row.picture);
    const double w = boss ? boss->width() : 0, h = boss ? boss->height() : 0;
    const double s = row.scale;
    if (auto ring = namedPicture("mahouzinpng")) {
      if (row.ringTint) ring->colorTransform(ring->rect(), *row.ringTint);
      const double g = w * s / 76 * row.ringFactor;
      Matrix m;
      m.a = g;
      m.d = g;
      m.tx = row.x - 38 * g;
      m.ty = row.y - 32 * g + h * s / 2 - 16;
      const PixelBox box = overlayBox(m.transformRect(ring->rect()));
      drawnOverlay_.boxes.push_back(box);
      overlay.draw(*ring, m, {}, BlendMode::Normal, boxRect(box));
      ring->dispose();
    }
    if (boss) {
      Matrix m;
      m.a = s;
      m.d = s;
      m.tx = row.x - w * s / 2;
      m.ty = row.y - h * s / 2;
      const PixelBox box = overlayBox(m.transformRect(boss->rect()));
      drawnOverlay_.boxes.push_back(box);
      overlay.draw(*boss, m, {}, BlendMode::Normal, boxRect(box));
      boss->dispose();
    }
    if (!BossRect[k]) BossRect[k] = std::make_shared<Rect>();
    *BossRect[k] = Rect{row.x - w * s / 2 - 4, row.y - h * s / 2 - 4, w * s + 8, h * s - 8};
    BossTimes += 1;
  }
}

void StageMapVar::releaseCell(int32_t row, int32_t column) {
  disposeCell(StageMapBitD[row][column]);
  StageMapBitD[row][column] = blankCell(true);
  StageMapData[row][column][7] = 0;
}

void StageMapVar::StageBitDdispose() {
  // Rows still waiting are cut first, so that they take part in this ageing as fresh cells.
  cutPendingCells();
  for (int32_t row = 0; row < GridRows; ++row) {
    for (int32_t column = 0; column < GridColumns; ++column) {
      // A cell cut in one load drops from 2 to 1 here and is released at the next ageing, unless
      // it has been cut again by then.
      int32_t& state = StageMapData[row][column][7];
      if (state == 1) releaseCell(row, column);
      else if (state == 2) state = 1;
    }
  }
}

// Compares by identity, not content: the window must hold this very bitmap.
bool StageMapVar::shownInWindow(const BitmapData* cell) const {
  for (const auto& r : StageMapBit)
    for (const auto& b : r)
      if (b && b->bitmapData().get() == cell) return true;
  return false;
}

// A cell is a view of its block's picture as drawn (or of an edge strip): while the window
// still shows it, it takes pixels of its own, so that the whole picture need not stay for it.
void StageMapVar::releaseCellsOffScreen() {
  for (int32_t row = 0; row < GridRows; ++row)
    for (int32_t column = 0; column < GridColumns; ++column) {
      int32_t& state = StageMapData[row][column][7];
      // A released cell has nothing to give back; going on would merely make another placeholder.
      if (state == 0) continue;
      if (!shownInWindow(StageMapBitD[row][column].get())) {
        releaseCell(row, column);
        continue;
      }
      StageMapBitD[row][column]->unshare();
      // Drawn by a battle return, which does not age: let go with the others the window shows.
      state = 1;
    }
}

// Leaves cells at 2, which the current load has cut. The window may still hold the released
// bitmaps until StageMapBitSeiretu sets new ones, so this belongs under an opaque cover.
void StageMapVar::releaseCellsUnderTheCover() {
  for (int32_t row = 0; row < GridRows; ++row)
    for (int32_t column = 0; column < GridColumns; ++column)
      if (StageMapData[row][column][7] == 1) releaseCell(row, column);
}

// Takes all cells of the block, fresh or aged; those already at 0 are passed over.
void StageMapVar::releaseCellsOf(int32_t block) {
  for (int32_t row = 0; row < GridRows; ++row)
    for (int32_t column = 0; column < GridColumns; ++column)
      if (StageMapData[row][column][0] == block && StageMapData[row][column][7] != 0) releaseCell(row, column);
}

namespace {

std::shared_ptr<BitmapData> fogCanvas(bool flipped) {
  auto canvas = std::make_shared<BitmapData>(320, 480, true, 0x00000000);
  if (auto fog = StageMapVar::namedPicture("fog3png")) {
    for (int32_t i = 0; i < 2; ++i) {
      Matrix m;
      m.a = 0.5;
      m.d = flipped ? -0.5 : 0.5;
      // The half-size picture is laid twice, at 0 and 240. Flipped, it is drawn upwards from its
      // origin, so the origins move to 240 and 480 to cover the same area.
      m.ty = flipped ? 240.0 * (i + 1) : 240.0 * i;
      canvas->draw(*fog, m);
    }
    fog->dispose();
  }
  return canvas;
}

}  // namespace

void StageMapVar::fogSetFunc(int32_t num) {
  fogeeftime = fogeefRtime = fogeeftime2 = fogeefRtime2 = 0;
  fogeefRPlustime = Random::next();
  fogeefRPlustime2 = Random::next();
  const FogRow* row = fogRow(num);
  if (!row) Trace::line("エラー:fogSetFunc:1Not_num " + std::to_string(num));
  // A block without a fog row falls back to kind 3, with the default speeds and no tint.
  fogSyurui = row ? row->kind : 3;
  if (!fogBit || !fogBit2) return;
  // Both layers go back to a plain state because the cases below set only what they need; several
  // leave the second layer empty.
  for (auto* layer : {&fogBit, &fogBit2}) {
    if ((*layer)->bitmapData()) (*layer)->bitmapData()->dispose();
    (*layer)->setBitmapData(nullptr);
    (*layer)->setScaleX(1);
    (*layer)->setScaleY(1);
    (*layer)->setX(0);
    (*layer)->setY(100);
    (*layer)->setColorTransform({});
  }
  fogplus = fogplus2 = 2;
  switch (fogSyurui) {
    case 1:
    case 11:
      fogBit->setBitmapData(namedPicture("fog1png"));
      if (num == 58) {
        fogBit->setColorTransform(ColorTransform(0.65, 0.75, 1, 0.7));
        fogBit->setScaleX(1.3);
      } else {
        fogBit->setColorTransform(ColorTransform(1, 1, 1, 0.7));
        fogBit->setScaleX(1.1);
      }
      break;
    case 2:
      fogBit->setBitmapData(namedPicture("fog2png"));
      fogBit->setScaleX(2);
      fogBit->setScaleY(2);
      break;
    default: {
      // Picks one of the three paths in fogFunc's tables; the minimum keeps the index at 2 even if
      // next() were to return 1.
      fogmoveSyu = std::min(2, toInt(Random::next() * 3));
      fogmoveSyu2 = std::min(2, toInt(Random::next() * 3));
      fogBit->setBitmapData(fogCanvas(false));
      if (fogSyurui == 4 || fogSyurui == 10) {
        fogBit2->setBitmapData(fogCanvas(true));
      } else if (fogSyurui == 5) {
        fogBit2->setBitmapData(namedPicture("fog2png"));
        fogBit2->setColorTransform(ColorTransform(1, 1, 1, 0.7, 80, 80, 0));
      }
      // The row's tints come after the kind's own settings, so tint2 replaces the transform given
      // to kind 5 above. Kinds 1, 2 and 11 do not get here and keep speed 2.
      if (row) {
        if (row->tint1) fogBit->setColorTransform(*row->tint1);
        if (row->tint2) fogBit2->setColorTransform(*row->tint2);
        fogplus = row->speed1;
        fogplus2 = row->speed2;
      }
      // Kind 5's second layer is scaled here as well, but fogFunc sets it back to about 2.
      for (auto* layer : {&fogBit, &fogBit2}) {
        (*layer)->setScaleX(4);
        (*layer)->setScaleY(4);
      }
      break;
    }
  }
  // Takes one step at once, so that the layers do not first appear at the reset position.
  fogFunc();
}

void StageMapVar::fogFunc() {
  if (!fogBit || !fogBit2) return;
  // Copied to double so that the divisions below keep their fractions.
  const double t1 = fogeeftime, r1 = fogeefRtime, t2 = fogeeftime2, r2 = fogeefRtime2;
  const double appH = Const::AppH();
  switch (fogSyurui) {
    case 1:
      fogBit->setX(-32 + 10 * std::cos(t1 / 90 + r1 / 3000));
      fogBit->setScaleY(1.2 + 0.3 * std::cos(t1 / 230 + r1 / 600));
      break;
    case 2:
      fogBit->setScaleX(2 + 0.2 * std::cos(t1 / 180 + r1 / 900));
      fogBit->setScaleY(2 + 0.15 * std::sin(t1 / 130 + r1 / 1600));
      break;
    case 10:
      // The swing of 200 less 200 stays between -400 and 0, so the layer's left edge does not move
      // into view.
      fogBit->setX(200 * std::cos(t1 / 280 + r1 / 500) - 200);
      fogBit->setY(150 * std::sin(t1 / 140 + r1 / 1600) - 150);
      fogBit2->setX(200 * std::cos(t2 / 170 + r2 / 700) - 200);
      fogBit2->setY(150 * std::sin(t2 / 120 + r2 / 300) - 150);
      break;
    case 11:
      fogBit->setX(-90 + 15 * std::cos(t1 / 90 + r1 / 3000));
      fogBit->setScaleY(1.65 + 0.15 * std::cos(t1 / 200 + r1 / 500));
      break;
    default:
      if (fogSyurui >= 3 && fogSyurui <= 9) {
        const double wx = BackSp ? BackSp->x() : 0, wy = BackSp ? BackSp->y() : 0;
        // The fraction of the block passed so far, which shifts the fog along with the world. With
        // CurrentBlockX -400, mapSizeW 400, wx 80 and mapSizeWM 1200 it is (400 + 400 - 80) / 1200
        // = 0.6, a shift of -324. Before a block has been drawn the size is zero and so is the
        // fraction.
        const double u = mapSizeWM ? (-CurrentBlockX + mapSizeW - wx) / mapSizeWM : 0;
        const double v = mapSizeHM ? (-CurrentBlockY + mapSizeH - wy) / mapSizeHM : 0;
        // Each row holds the divisors of one path: two for x, then two for y. Larger values make a
        // slower swing.
        static const double m1[3][4] = {{280, 500, 140, 1600}, {220, 600, 140, 1100}, {170, 1400, 220, 400}};
        static const double m2[3][4] = {{170, 600, 150, 1200}, {150, 300, 140, 900}, {170, 700, 120, 300}};
        const double* a = m1[std::clamp(fogmoveSyu, 0, 2)];
        fogBit->setX(-540 * u + 50 * std::cos(t1 / a[0] + r1 / a[1]) - 50);
        fogBit->setY(-(appH - 100) * v + 50 * std::sin(t1 / a[2] + r1 / a[3]) - 50);
        if (fogSyurui == 4) {
          const double* b = m2[std::clamp(fogmoveSyu2, 0, 2)];
          // Swings against the sign of the first layer and twice as far, so that the two drift
          // apart.
          fogBit2->setX(-440 * u - 100 * std::cos(t2 / b[0] + r2 / b[1]) - 100);
          fogBit2->setY(-(appH - 200) * v - 100 * std::sin(t2 / b[2] + r2 / b[3]) - 100);
        } else if (fogSyurui == 5) {
          fogBit2->setScaleX(2 + 0.2 * std::cos(t2 / 180 + r2 / 900));
          fogBit2->setScaleY(2 + 0.15 * std::sin(t2 / 130 + r2 / 1600));
        }
      }
      break;
  }
  auto advance = [](int32_t& t, int32_t& r, double& q, int32_t speed) {
    t += speed;
    // A new random pace is drawn when t lands on a multiple of 30, every 15 calls at speed 2.
    // There q lies between 0.15 and 1.77 for next() from 0 to 1, which keeps the drift uneven.
    if (t % 30 == 0) q = Random::next() * 0.9 * (0.8 * speed + 0.2) + 0.15;
    r += toInt(3 * q + 0.5);
  };
  advance(fogeeftime, fogeefRtime, fogeefRPlustime, fogplus);
  // The second layer's clock runs for every kind, even where that layer is empty.
  advance(fogeeftime2, fogeefRtime2, fogeefRPlustime2, fogplus2);
}

}  // namespace zen
