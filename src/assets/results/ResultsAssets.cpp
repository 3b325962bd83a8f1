/*
 * Paints the level plate and the share icons of the results screen and builds the level clip
 * around the plate. The plate must be in the registry before the clip function runs, since
 * levelClip fetches it by name and dereferences the result at once. The text fields share the
 * plate's origin, so their positions are pixels within its 560 x 120 picture.
 */
#include "assets/results/ResultsAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace zen {

namespace {

// The level plate: a dark ribbon with gold rims and a dithered sheen, 560 x 120.
Image levelPlate() {
  Image img(560, 120, 0);
  PixelCanvas c(img);
  const Ramp gold = Palette::ramp(Material::Gold);
  const Ramp night = Palette::fromBase(rgb(36, 30, 70));
  c.rect(4, 4, 556, 116, withAlpha(Palette::kInk, 140));
  c.ditherGradient(0, 0, 554, 114, night, 3, 0);
  // Pass 0 draws rows 0 and 2, pass 1 rows 113 and 111, so the bright line is the outer one at
  // both edges.
  for (int i = 0; i < 2; ++i) {
    c.hline(0, 553, i * 113, gold[3]);
    c.hline(0, 553, 2 + i * 109, gold[1]);
  }
  c.vline(0, 0, 113, gold[2]);
  c.vline(553, 0, 113, gold[1]);
  // Corner studs.
  for (int x : {8, 542})
    for (int y : {8, 102}) {
      // The right studs cover x 542 to 545, 8 short of the rim at 553, just as the left ones start
      // 8 in from 0; rows 102 to 105 mirror the top in the same way.
      c.rect(x, y, 4, 4, gold[3]);
      c.plot(x, y, gold[4]);
    }
  return img;
}

std::shared_ptr<TextField> field(const std::string& name, double x, double y, double w, double size,
                                 uint32_t color, TextAlign align, const std::string& text = "") {
  auto t = make<TextField>();
  TextFormat f;
  f.font = "mainFont";
  f.size = size;
  f.color = color;
  f.align = align;
  t->setDefaultTextFormat(f);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  // A fixed box instead of auto-size, since right alignment needs an edge to align to; size 76
  // gives a height of 106.4.
  t->setWidth(w);
  t->setHeight(size * 1.4);
  t->setName(name);
  t->setX(x);
  t->setY(y);
  t->setText(text);
  return t;
}

std::shared_ptr<MovieClip> levelClip() {
  auto plate = make<Bitmap>(BitmapData::fromImage(*AssetRegistry::instance().sharedPicture("gameovertext1png")));
  auto mc = make<MovieClip>();
  mc->setFrames({MovieClip::Frame{{plate, field("lvtxt", 20, 8, 420, 76, 0xFFF2B0, TextAlign::Right, "0"),
                                   field("lvstrtf", 450, 44, 100, 40, 0xFFE08A, TextAlign::Left, "LV")},
                                  ""}});
  mc->stop();
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
  return mc;
}

}  // namespace

Image ResultsAssets::shareIcon(bool green) {
  Image img(80, 80, 0);
  PixelCanvas c(img);
  const Ramp r = Palette::fromBase(green ? rgb(40, 170, 70) : rgb(40, 150, 220));
  // A tile with clipped corners, lit from the top-left.
  c.ditherGradient(2, 2, 76, 76, r, 3, 1);
  // Colour 0 cuts a staircase of 4, 3, 2 and 1 pixels from each corner of the tile, whose edges
  // are at 2 and 77.
  for (int i = 0; i < 4; ++i) {
    c.hline(2, 2 + 3 - i, 2 + i, 0);
    c.hline(77 - 3 + i, 77, 2 + i, 0);
    c.hline(2, 2 + 3 - i, 77 - i, 0);
    c.hline(77 - 3 + i, 77, 77 - i, 0);
  }
  const uint32_t white = rgb(250, 250, 255);
  c.ellipse(14, 18, 52, 36, white);
  // The bubble's tail, and three dots for a message.
  for (int i = 0; i < 8; ++i) c.hline(24 - i / 2, 30 - i, 50 + i, white);
  for (int k = 0; k < 3; ++k) c.rect(27 + k * 10, 34, 5, 5, r[1]);
  c.outline();
  return img;
}

void ResultsAssets::registerAll(AssetRegistry& registry) {
  registry.addPicture("gameovertext1png", [](std::string_view) { return levelPlate(); });
  registry.addPicture("twitterpng", [](std::string_view) { return ResultsAssets::shareIcon(false); });
  registry.addPicture("linepng", [](std::string_view) { return ResultsAssets::shareIcon(true); });
  registry.addClip("gameovertext1mc", [](std::string_view) { return levelClip(); });
}

}  // namespace zen
