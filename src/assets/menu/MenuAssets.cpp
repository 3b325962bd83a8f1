/*
 * Paints the field menu's pictures in code and builds the clips that lay them out. registerAll
 * gives the registry one function per asset name: picture functions paint an Image, while clip
 * functions fetch those pictures back from the registry by name and set them, some with named text
 * fields, into a one-frame clip. The clips thus rely on the picture names registered beside them,
 * and their coordinates on the sizes passed to plate and banner there.
 */
#include "assets/menu/MenuAssets.h"

#include <string>

#include "assets/AssetRegistry.h"
#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "assets/style/SeededRandom.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace zen {

namespace {

constexpr int kTile = 16;

// A null picture still yields a placed Bitmap, only without data, so a clip keeps its number and
// order of children.
std::shared_ptr<Bitmap> bitmapOf(const std::shared_ptr<const Image>& img, double x, double y) {
  auto b = make<Bitmap>(img ? BitmapData::sharing(img) : nullptr);
  b->setX(x);
  b->setY(y);
  return b;
}

// A dark blue-violet plate with a lighter top edge and a hard shadow, in the window's colours.
Image plate(int w, int h) {
  // The last two columns and rows belong to the shadow: for 520 x 136 the face covers 518 x 134,
  // and the shadow, painted first from 2, 2, shows only along the right and bottom. The side lines
  // come after the top and bottom ones, so they decide the colour of the corner pixels.
  Image img(w, h, 0);
  PixelCanvas c(img);
  const Ramp r = Palette::fromBase(rgb(40, 52, 92));
  c.rect(2, 2, w - 2, h - 2, withAlpha(Palette::kInk, 150));
  c.ditherGradient(0, 0, w - 2, h - 2, r, 2, 1);
  c.hline(0, w - 3, 0, r[4]);
  c.hline(0, w - 3, h - 3, r[0]);
  c.vline(0, 0, h - 3, r[3]);
  c.vline(w - 3, 0, h - 3, r[0]);
  return img;
}

// The heading banner: a gold-trimmed ribbon with a small star at each end.
Image banner(int w, int h) {
  // At 536 x 40 the cloth fills x 8 to 527, with gold lines on rows 3 and 36 just outside it. Each
  // star reaches 4 pixels from its centre, so the centres 4 and 531 put its tips exactly at the
  // picture's edges.
  Image img(w, h, 0);
  PixelCanvas c(img);
  const Ramp gold = Palette::ramp(Material::Gold);
  const Ramp cloth = Palette::fromBase(rgb(120, 40, 60));
  c.ditherGradient(8, 4, w - 16, h - 8, cloth, 3, 1);
  c.hline(8, w - 9, 3, gold[3]);
  c.hline(8, w - 9, h - 4, gold[1]);
  for (int side = 0; side < 2; ++side) {
    const int cx = side == 0 ? 4 : w - 5;
    const int cy = h / 2;
    c.rect(cx - 1, cy - 4, 3, 9, gold[3]);
    c.rect(cx - 4, cy - 1, 9, 3, gold[3]);
    c.plot(cx, cy, gold[4]);
  }
  c.outline();
  return img;
}

std::shared_ptr<TextField> namedField(const std::string& name, double x, double y, double size, uint32_t color,
                                      const std::string& font = "mainFont") {
  auto t = make<TextField>();
  TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  t->setDefaultTextFormat(f);
  t->setAutoSize(TextFieldAutoSize::Left);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setName(name);
  t->setX(x);
  t->setY(y);
  return t;
}

std::shared_ptr<MovieClip> oneFrame(std::vector<std::shared_ptr<DisplayObject>> children) {
  auto mc = make<MovieClip>();
  mc->setFrames({MovieClip::Frame{std::move(children), ""}});
  mc->stop();
  return mc;
}

std::shared_ptr<MovieClip> mosaicClip() {
  auto pic = AssetRegistry::instance().sharedPicture("backkuromozaikupng");
  auto mc = oneFrame({bitmapOf(pic, 0, 0)});
  mc->setMouseEnabled(false);
  return mc;
}

// Plates behind the heading and the four described buttons of the main page (window
// coordinates: the window stands at 36, 142, 568 x 788).
std::shared_ptr<MovieClip> mainPageClip() {
  auto& reg = AssetRegistry::instance();
  std::vector<std::shared_ptr<DisplayObject>> kids;
  kids.push_back(bitmapOf(reg.sharedPicture("menubannerpng"), 52, 176));
  // Tops fall at 232, 382, 532 and 682; with plates 136 high, that leaves 14 pixels between one
  // and the next.
  for (int i = 0; i < 4; ++i) kids.push_back(bitmapOf(reg.sharedPicture("menuplatepng"), 60, 232 + i * 150));
  auto mc = oneFrame(std::move(kids));
  mc->setMouseEnabled(false);
  return mc;
}

// The status page: stat rows with their value, pending and label places, the points row,
// the level, money and experience with the bar. Positions are screen positions inside the
// menu window.
std::shared_ptr<MovieClip> statusPageClip() {
  auto& reg = AssetRegistry::instance();
  std::vector<std::shared_ptr<DisplayObject>> kids;
  kids.push_back(bitmapOf(reg.sharedPicture("menuheroplatepng"), 52, 188));
  kids.push_back(bitmapOf(reg.sharedPicture("menustatusplatepng"), 52, 298));
  const uint32_t white = 0xFFFFFF, green = 0x9CFF8A, gold = 0xFFE08A;
  kids.push_back(namedField("lvstrtf", 180, 196, 22, gold));
  kids.push_back(namedField("lvtxt", 222, 188, 30, white));
  kids.push_back(namedField("gtxt", 262, 230, 22, white));
  kids.push_back(namedField("exptxt", 180, 258, 16, white));
  // The bar: a framed trough with the fill "b" scaled from its left edge.
  auto bar = make<MovieClip>();
  auto trough = make<Sprite>();
  trough->graphics().beginFill(0x000000, 0.8);
  trough->graphics().drawRect(-2, -2, 384, 14);
  trough->graphics().beginFill(0x2A3038);
  trough->graphics().drawRect(0, 0, 380, 10);
  trough->graphics().endFill();
  // Drawing from the sprite's own x 0 is what keeps the left end in place: at a horizontal scale
  // of 0.5 the fill covers 190 of the 380 pixels. The white sheen belongs to the same sprite and
  // shrinks with it.
  auto fill = make<Sprite>();
  fill->graphics().beginFill(0x4FC3F7);
  fill->graphics().drawRect(0, 0, 380, 10);
  fill->graphics().beginFill(0xFFFFFF, 0.35);
  fill->graphics().drawRect(0, 0, 380, 3);
  fill->graphics().endFill();
  fill->setName("b");
  bar->setFrames({MovieClip::Frame{{trough, fill}, ""}});
  bar->stop();
  bar->setName("expbar");
  bar->setX(180);
  bar->setY(280);
  kids.push_back(bar);
  for (int i = 0; i < 5; ++i) {
    // Row 0 holds t1 and t11 at y 306, row 4 holds t5 and t55 at y 530: the second name is the
    // row's number times 11.
    const double y = 306 + i * 56;
    kids.push_back(namedField("t" + std::to_string(i + 1), 150, y, 24, white));
    kids.push_back(namedField("t" + std::to_string((i + 1) * 11), 320, y + 4, 20, green));
  }
  kids.push_back(namedField("t6", 300, 588, 26, white));
  kids.push_back(namedField("t66", 380, 592, 22, 0xFF8A8A));
  auto mc = oneFrame(std::move(kids));
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
  return mc;
}

}  // namespace

Image MenuAssets::mosaic() {
  Image img(640, 1080, 0);
  PixelCanvas c(img);
  // The fixed seed gives the same mosaic each time. The tiles share one random stream, so an added
  // or reordered draw changes the tiles after it too.
  SeededRandom rnd("backkuromozaikumc");
  const Ramp r = Palette::fromBase(rgb(22, 20, 40));
  // 1080 is not a multiple of 16: the last row starts at 1072 and only 8 of its pixel rows fall
  // inside the picture, so the loop counts on the canvas dropping what lies beyond.
  for (int ty = 0; ty < 1080; ty += kTile) {
    for (int tx = 0; tx < 640; tx += kTile) {
      const int shade = rnd.range(0, 3);
      c.rect(tx, ty, kTile, kTile, r[shade]);
      // A lighter corner pixel pair on some tiles gives the mosaic its grain.
      if (rnd.chance(0.3)) c.rect(tx + 2, ty + 2, 2, 2, r[std::min(shade + 1, 4)]);
      c.hline(tx, tx + kTile - 1, ty + kTile - 1, Palette::kInk);
      c.vline(tx + kTile - 1, ty, ty + kTile - 1, Palette::kInk);
    }
  }
  return img;
}

void MenuAssets::registerAll(AssetRegistry& registry) {
  registry.addPicture("backkuromozaikupng", [](std::string_view) { return MenuAssets::mosaic(); });
  registry.addPicture("menubannerpng", [](std::string_view) { return banner(536, 40); });
  registry.addPicture("menuplatepng", [](std::string_view) { return plate(520, 136); });
  registry.addPicture("menustatusplatepng", [](std::string_view) { return plate(536, 290); });
  registry.addPicture("menuheroplatepng", [](std::string_view) { return plate(536, 106); });
  registry.addClip("backkuromozaikumc", [](std::string_view) { return mosaicClip(); });
  registry.addClip("menusaisyomc", [](std::string_view) { return mainPageClip(); });
  registry.addClip("menusutetasumc", [](std::string_view) { return statusPageClip(); });
}

}  // namespace zen
