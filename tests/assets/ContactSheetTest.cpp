#include <gtest/gtest.h>

#include <cstdlib>

#include "PngWriter.h"
#include "assets/AssetRegistry.h"
#include "assets/heroes/HeroSheets.h"

using namespace zen;

// Not a check but a look: the sixteen heroes' three sheets side by side, for a person to
// judge. Written when ZEN_CONTACT_SHEET names the output file.
TEST(ContactSheet, HeroesSideBySide) {
  const char* out = std::getenv("ZEN_CONTACT_SHEET");
  if (!out) GTEST_SKIP() << "set ZEN_CONTACT_SHEET=/path/file.png to write it";
  registerAllAssets();
  const int sw = HeroSheets::kColumns * HeroSheets::kCell, sh = HeroSheets::kRows * HeroSheets::kCell;
  const int gap = 4;
  // Four heroes a line, each as its sheets 0, 5 and 2 next to each other.
  Image sheet(4 * (3 * sw + gap * 3), 4 * (sh + gap), 0xFF6A8A5A);
  for (int hero = 0; hero < 16; ++hero) {
    const int bx = (hero % 4) * (3 * sw + gap * 3), by = (hero / 4) * (sh + gap);
    int k = 0;
    for (int kind : {0, 5, 2}) {
      auto img = AssetRegistry::instance().sharedPicture(HeroSheets::name(hero, kind));
      ASSERT_TRUE(img);
      for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
          const uint32_t c = img->at(x, y);
          const uint32_t a = c >> 24;
          if (!a) continue;
          const uint32_t under = sheet.at(bx + k * (sw + gap) + x, by + y);
          auto ch = [&](int s) { return (((c >> s) & 255) * a + ((under >> s) & 255) * (255 - a)) / 255 << s; };
          sheet.set(bx + k * (sw + gap) + x, by + y, 0xFF000000u | ch(16) | ch(8) | ch(0));
        }
      ++k;
    }
  }
  ASSERT_TRUE(pngout::writePng(sheet, out, 2));
}
