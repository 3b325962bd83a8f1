#include "assets/equip/EquipPanels.h"

#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"

namespace zen::equip_art {

Image plate(int w, int h, const PlateLook& look) {
  Image img(w, h, 0);
  PixelCanvas c(img);
  // Rim: ink outside, a white line, ink inside, like the window backdrops.
  c.rect(0, 0, w, h, Palette::kInk);
  c.rect(1, 1, w - 2, h - 2, rgb(236, 240, 248));
  c.rect(3, 3, w - 6, h - 6, Palette::kInk);
  // Body: a dithered gradient in eight steps, lit from the top.
  const int bodyH = h - 8;
  for (int i = 0; i < 8; ++i) {
    const int y0 = 4 + bodyH * i / 8, y1 = 4 + bodyH * (i + 1) / 8;
    const uint32_t a = Palette::mix(look.top, look.bottom, i / 8.0);
    const uint32_t b = Palette::mix(look.top, look.bottom, (i + 1) / 8.0);
    c.dither(4, y0, w - 8, y1 - y0, a, b);
  }
  // A highlight line under the top rim, a shade line above the bottom one.
  c.hline(4, w - 5, 4, Palette::mix(look.top, rgb(255, 255, 255), 0.45));
  c.hline(4, w - 5, h - 5, Palette::darken(look.bottom, 0.35));
  if (look.colW > 0) {
    c.rect(4, 4, look.colW, h - 8, Palette::darken(look.bottom, 0.45));
    c.vline(4 + look.colW, 4, h - 5, Palette::mix(look.top, rgb(255, 255, 255), 0.3));
  }
  if (look.iconX > 0) {
    const int s = 52, y = (h - s) / 2;
    c.rect(look.iconX - 1, y - 1, s + 2, s + 2, Palette::darken(look.top, 0.6));
    c.rect(look.iconX, y, s, s, Palette::darken(look.bottom, 0.55));
    c.hline(look.iconX, look.iconX + s - 1, y + s, Palette::mix(look.top, rgb(255, 255, 255), 0.35));
  }
  return img;
}

Image listBukiBouguBack() { return plate(612, 92, {rgb(82, 110, 160), rgb(40, 56, 96), 64, 76}); }
Image listAkuseBack() { return plate(612, 82, {rgb(74, 122, 132), rgb(34, 64, 82), 64, 76}); }
Image slotBukiBougu() { return plate(540, 80, {rgb(96, 120, 168), rgb(46, 62, 104), 0, 12}); }
Image slotAkuse() { return plate(268, 92, {rgb(86, 128, 140), rgb(40, 70, 88), 0, 8}); }

}  // namespace zen::equip_art
