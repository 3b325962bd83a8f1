#include "assets/items/HatenaIcon.h"

#include "assets/items/IconCanvas.h"

namespace zen {

Image makeHatenaIcon() {
  using item_art::IconCanvas;
  IconCanvas c;
  // A slate tile with a lighter rim, so the mark reads as "something is here".
  c.rect(3, 3, 20, 20, 0xFF3A4252);
  c.rect(4, 4, 19, 19, 0xFF4B5568);
  static const char* const kMark[] = {
      "..####..",
      ".##..##.",
      ".##..##.",
      ".....##.",
      "....##..",
      "...##...",
      "...##...",
      "........",
      "...##...",
      "...##...",
  };
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 8; ++x)
      if (kMark[y][x] == '#') c.put(8 + x, 7 + y, y < 3 ? 0xFFF2F4F8 : 0xFFD8DDE6);
  c.outline();
  const Image& cell = c.image();
  Image big(48, 48, 0);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) big.set(x, y, cell.at(x / 2, y / 2));
  return big;
}

}  // namespace zen
