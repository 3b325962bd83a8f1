/*
 * Builds the item sheets and cuts enlarged icons out of them. A name resolves to a kind, the kind
 * fixes the sheet size, and a painter fills the blank image; itemIcon48 reads one cell back.
 */
#include "assets/items/ItemIcons.h"

#include <string>

#include "assets/items/ItemSheets.h"
#include "platform/base/Trace.h"

namespace zen {

Image makeItemSheet(int kind) {
  switch (kind) {
    case 0: {
      Image s(384, 192);
      item_art::drawWeaponSheet(s);
      return s;
    }
    case 1: {
      Image s(384, 72);
      item_art::drawArmourSheet(s);
      return s;
    }
    case 2: {
      Image s(264, 216);
      item_art::drawAccessorySheet(s);
      return s;
    }
    default:
      return Image();
  }
}

Image makeItemSheet(std::string_view name) {
  if (name == "item0png") return makeItemSheet(0);
  if (name == "item1png") return makeItemSheet(1);
  if (name == "item2png") return makeItemSheet(2);
  Trace::line("エラー:item sheet," + std::string(name));
  return Image();
}

Image itemIcon48(const Image& sheet, int x, int y) {
  constexpr int kCell = 24;
  Image out(2 * kCell, 2 * kCell);
  // Halving the output coordinate repeats each source pixel: px 6 and 7 both read column 3 of the
  // cell.
  for (int py = 0; py < 2 * kCell; ++py)
    for (int px = 0; px < 2 * kCell; ++px)
      out.set(px, py, sheet.at(x * kCell + px / 2, y * kCell + py / 2));
  return out;
}

}  // namespace zen
