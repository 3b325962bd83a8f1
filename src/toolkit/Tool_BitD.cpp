/*
 * Produces each result on a fresh transparent canvas from blank, then copies or draws into it.
 * Sheet cells, whether addressed by column and row or by frame number, end in cut, while text is
 * rendered whole and then cropped. Each cut overwrites the shared BitDRECT, so a reader must take
 * it before the next one.
 */
#include "toolkit/Tool_BitD.h"

#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace zen {

const Point Tool_BitD::POINT0{0, 0};
Rect Tool_BitD::BitDRECT{0, 0, 0, 0};

namespace {
// A bitmap needs at least one pixel; a cell or crop of nothing is one transparent pixel.
std::shared_ptr<BitmapData> blank(int32_t w, int32_t h) {
  return make<BitmapData>(w > 0 ? w : 1, h > 0 ? h : 1, true, 0x00000000);
}
}  // namespace

std::shared_ptr<BitmapData> Tool_BitD::cut(const BitmapData& src, double x, double y, int32_t w, int32_t h) {
  // Set before the overlap test, so it holds the requested cell even when nothing is copied.
  BitDRECT = Rect{x, y, double(w), double(h)};
  auto out = blank(w, h);
  // A cell wholly off the sheet stays transparent without a copy: pixel offsets that far
  // out do not fit the copy's integer arithmetic.
  const bool overlaps = x < src.width() && y < src.height() && x + w > 0 && y + h > 0;
  // The edges are exclusive: on a sheet 64 wide, a cell starting at x = 64 shares no pixel with
  // it.
  if (overlaps) out->copyPixels(src, BitDRECT, POINT0);
  return out;
}

std::shared_ptr<BitmapData> Tool_BitD::BitDSizeXYExport(const BitmapData& BitD, int32_t size, int32_t tx,
                                                        int32_t ty) {
  // Multiplying as double keeps a huge column or row from overflowing int32_t.
  return cut(BitD, double(tx) * size, double(ty) * size, size, size);
}

std::shared_ptr<BitmapData> Tool_BitD::BitDScaleExport(const BitmapData& BitD, double scale) {
  // A scale that brings a side down to 0 still yields one pixel there.
  auto out = blank(toInt(BitD.width() * scale), toInt(BitD.height() * scale));
  Matrix m;
  m.scale(scale, scale);
  out->draw(BitD, m, {}, BlendMode::Normal, std::nullopt, false);
  return out;
}

std::shared_ptr<BitmapData> Tool_BitD::TextBitDExport(TextField& tf) {
  tf.setAntiAliasType(AntiAlias::Sharp);
  auto full = blank(toInt(tf.width()), toInt(tf.height()));
  full->draw(tf);
  auto out = BitDMinimizeExport(*full);
  // The crop has pixels of its own, so the full-size bitmap can be released.
  full->dispose();
  return out;
}

std::shared_ptr<BitmapData> Tool_BitD::BitDMinimizeExport(const BitmapData& BitD) {
  // The mask keeps just the alpha byte, and false asks for pixels that differ from 0. Even alpha 1
  // counts as visible, and transparent gaps inside the bounds stay.
  Rect r = BitD.getColorBoundsRect(0xFF000000, 0x00000000, false);
  if (r.width <= 0 || r.height <= 0) {
    Trace::line("エラー:BitDMinimizeExport empty");
    return blank(1, 1);
  }
  auto out = blank(toInt(r.width), toInt(r.height));
  out->copyPixels(BitD, r, POINT0);
  return out;
}

std::vector<std::shared_ptr<BitmapData>> Tool_BitD::BitDVWHkazuExport(const BitmapData& BitD, int32_t Wkazu,
                                                                      int32_t Hkazu, int32_t kazuM) {
  std::vector<std::shared_ptr<BitmapData>> v;
  for (int32_t k = 0; k < kazuM; ++k) v.push_back(BitDWHkazuExport(BitD, Wkazu, Hkazu, k));
  return v;
}

std::shared_ptr<BitmapData> Tool_BitD::BitDWHkazuExport(const BitmapData& BitD, int32_t Wkazu, int32_t Hkazu,
                                                        int32_t kazu) {
  // Guards the divisions and the remainder below against zero.
  if (Wkazu <= 0 || Hkazu <= 0) return blank(1, 1);
  // Whole division drops the rest: 100 pixels in 3 columns give cells 33 wide, and the last pixel
  // column is unused.
  int32_t cw = BitD.width() / Wkazu;
  int32_t ch = BitD.height() / Hkazu;
  // With 4 columns, frame 5 is column 1, row 1. On a sheet 64 high with 2 rows, frame 8 starts at
  // y = 64 and comes out transparent.
  return cut(BitD, double(kazu % Wkazu) * cw, double(kazu / Wkazu) * ch, cw, ch);
}

std::shared_ptr<BitmapData> Tool_BitD::CircleGradeShapeBitDGet(int32_t size, const std::vector<uint32_t>& colors,
                                                               const std::vector<double>& alphas,
                                                               const std::vector<double>& ratios) {
  auto disc = make<Shape>();
  disc->graphics().beginGradientFill(GradientType::Radial, colors, alphas, ratios);
  disc->graphics().drawCircle(0, 0, size);
  disc->graphics().endFill();
  auto out = blank(size * 2, size * 2);
  Matrix m;
  // The circle is drawn around the origin, so it must be shifted by its radius: size 10 spans -10
  // to 10 and lands on 0 to 20.
  m.translate(size, size);
  out->draw(*disc, m);
  return out;
}

}  // namespace zen
