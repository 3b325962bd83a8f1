#include "assets/screens/ScreenArt.h"

#include "assets/AssetRegistry.h"
#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "assets/style/SeededRandom.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zen {
namespace {

constexpr uint32_t kNight = rgb(22, 26, 58);
constexpr uint32_t kNightDeep = rgb(14, 16, 38);
constexpr uint32_t kGold = rgb(232, 190, 96);
constexpr uint32_t kGoldDark = rgb(150, 104, 48);

// The framed panel of the game's windows: ink edge, gold rule, ink rule, then the fill.
void framedPanel(PixelCanvas& c, int x, int y, int w, int h, uint32_t fill) {
  // Each rectangle is inset 2 pixels further and painted over the last, so the colours before the
  // fill survive as 2-pixel rings. The fill starts 8 in: 620 x 790 leaves 604 x 774, and a side of
  // 16 or less leaves no room for it.
  c.rect(x, y, w, h, Palette::kInk);
  c.rect(x + 2, y + 2, w - 4, h - 4, kGold);
  c.rect(x + 4, y + 4, w - 8, h - 8, kGoldDark);
  c.rect(x + 6, y + 6, w - 12, h - 12, Palette::kInk);
  c.rect(x + 8, y + 8, w - 16, h - 16, fill);
}

// A soft band: the fill lightened, with a highlight line on top and a shade line beneath.
void band(PixelCanvas& c, int x, int y, int w, int h, uint32_t base) {
  c.rect(x, y, w, h, Palette::mix(base, 0xFFFFFFFF, 0.12));
  c.hline(x, x + w - 1, y, Palette::mix(base, 0xFFFFFFFF, 0.3));
  c.hline(x, x + w - 1, y + h - 1, Palette::darken(base, 0.4));
}


}  // namespace

Image ScreenArt::howToPlayPage() {
  Image img(620, 790, 0);
  PixelCanvas c(img);
  framedPanel(c, 0, 0, 620, 790, kNightDeep);
  // The header band holds the page title and CLOSE (down to 76 on the page); its rule runs
  // under them and above the first heading, which the page puts at 88.
  c.ditherGradient(8, 8, 604, 74, Palette::fromBase(kNight), 3, 2);
  c.hline(14, 605, 82, kGoldDark);
  return img;
}

Image ScreenArt::playerInfoBack() {
  Image img(640, 1080, 0);
  PixelCanvas c(img);
  c.ditherGradient(0, 0, 640, 1080, Palette::fromBase(kNight), 1, 0);
  // Heading band and the bands of the figures, the best run and the record lines.
  band(c, 0, 0, 640, 60, kNight);
  c.hline(0, 639, 60, kGold);
  // From here down each block starts 4 or 6 pixels below the end of the one before: 68 + 70 = 138,
  // and the next begins at 144.
  band(c, 12, 68, 616, 70, kNight);
  band(c, 12, 144, 616, 96, kNight);
  band(c, 12, 246, 616, 42, kNight);
  framedPanel(c, 8, 292, 624, 418, kNightDeep);
  band(c, 12, 714, 616, 66, kNight);
  return img;
}

Image ScreenArt::itemPanel() {
  Image img(330, 80, 0);
  PixelCanvas c(img);
  c.rect(0, 0, 330, 80, Palette::kInk);
  c.rect(1, 1, 328, 78, kGoldDark);
  c.rect(2, 2, 326, 76, rgb(34, 40, 82));
  c.rect(6, 20, 52, 52, Palette::kInk);
  c.rect(7, 21, 50, 50, rgb(48, 56, 104));
  return img;
}

void registerScreenArt(AssetRegistry& registry) {
  registry.addPicture("asobikatamc", [](std::string_view) { return ScreenArt::howToPlayPage(); });
  registry.addPicture("playerinfobackpng", [](std::string_view) { return ScreenArt::playerInfoBack(); });
  registry.addPicture("playeriteminfopng", [](std::string_view) { return ScreenArt::itemPanel(); });
  registry.addClip("playerinfomc", [](std::string_view) {
    auto AR = &AssetRegistry::instance();
    auto clip = make<MovieClip>();
    auto back = AR->sharedPicture("playerinfobackpng");
    if (back) clip->addChild(make<Bitmap>(BitmapData::sharing(back)));
    auto panel = AR->sharedPicture("playeriteminfopng");
    // The sprites are added even when the panel picture is null, so a lookup of "he1" or "he2" by
    // name still finds a child; neither gets a position here.
    for (const char* name : {"he1", "he2"}) {
      auto he = make<Sprite>();
      he->setName(name);
      if (panel) he->addChild(make<Bitmap>(BitmapData::sharing(panel)));
      clip->addChild(he);
    }
    return clip;
  });
}

}  // namespace zen
