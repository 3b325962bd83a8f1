/*
 * Makes a picture of a word by drawing it small as plain text, keeping only which pixels are
 * covered, and colouring those anew. letters renders the text; wordArt crops it to the covered
 * box, fills it from the ramp, adds two rings and enlarges the result by whole pixels. The rings
 * must come before the enlarging, so that they grow with the letters.
 */
#include "assets/style/WordArt.h"

#include <algorithm>
#include <cmath>

#include "assets/style/PixelCanvas.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/text/TextField.h"

namespace zen {

namespace {

constexpr int kRing = 2;  // pixels of rings round the letters, at the small size

Image letters(const std::string& text, const WordArtStyle& s) {
  auto tf = make<TextField>();
  TextFormat f;
  f.font = s.font;
  // With the default style the text is set at 48 / 2 = 24; the inner limit keeps a scale of 0 from
  // dividing.
  f.size = std::max(1, s.size / std::max(1, s.scale));
  f.bold = true;
  f.color = 0xFFFFFF;
  tf->setDefaultTextFormat(f);
  tf->setAntiAliasType(AntiAlias::Sharp);
  tf->setAutoSize(TextFieldAutoSize::Left);
  tf->setText(text);
  const int w = int(std::ceil(tf->textWidth())) + 4 + 2 * kRing, h = int(std::ceil(tf->textHeight())) + 4 + 2 * kRing;
  BitmapData bd(w, h, true, 0);
  Matrix m;
  m.translate(kRing, kRing);
  bd.draw(*tf, m);
  return bd.toImage();
}

}  // namespace

Image wordArt(const std::string& text, const WordArtStyle& s) {
  const Image mask = letters(text, s);
  // The letters' rows, for the gradient's span.
  int top = mask.height, bottom = -1, left = mask.width, right = -1;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if ((mask.at(x, y) >> 24) >= 128) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  // No pixel reached half opacity, as with an empty text: the result is a transparent picture of
  // the minimum size, at least 1 x 1.
  if (bottom < 0) return Image(std::max(1, s.minWidth), std::max(1, s.minHeight), 0);
  const int w = right - left + 1 + 2 * kRing, h = bottom - top + 1 + 2 * kRing;
  Image small(w, h, 0);
  // A word one row high would otherwise divide by zero.
  const int span = std::max(1, bottom - top);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      if ((mask.at(x, y) >> 24) < 128) continue;
      // Four bands from highlight to shade, dithered where two meet.
      const double t = double(y - top) / span * 3.0;
      // t runs from 0 to 3. At t = 0.6 even pixels stay in band 0 (ramp 4) and odd ones move to
      // band 1 (ramp 3); the last row is band 3 (ramp 1), so ramp 0 is not used for the fill.
      int band = int(t);
      if ((t - band) > 0.5 && ((x + y) & 1)) ++band;
      small.set(x - left + kRing, y - top + kRing, s.ramp[4 - std::min(band, 3)]);
    }
  PixelCanvas canvas(small);
  canvas.outline(0.55);
  // The second ring is the ink, so the word reads over any ground.
  Image ringed = small;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Tests read small while the ink goes to ringed; in a single image the new ink would count
      // as a neighbour and spread.
      if (small.at(x, y) >> 24) continue;
      const bool touches = (small.at(x - 1, y) >> 24) || (small.at(x + 1, y) >> 24) ||
                           (small.at(x, y - 1) >> 24) || (small.at(x, y + 1) >> 24);
      if (touches) ringed.set(x, y, Palette::kInk);
    }
  const int k = std::max(1, s.scale);
  const int outW = std::max(w * k, s.minWidth), outH = std::max(h * k, s.minHeight);
  Image out(outW, outH, 0);
  // An odd pixel left over goes to the right or the bottom.
  const int ox = (outW - w * k) / 2, oy = (outH - h * k) / 2;
  for (int y = 0; y < h * k; ++y)
    for (int x = 0; x < w * k; ++x) out.set(x + ox, y + oy, ringed.at(x / k, y / k));
  return out;
}

}  // namespace zen
