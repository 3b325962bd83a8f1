/*
 * Assembles hero sprite sheets out of single painted frames and offers them to the asset registry
 * as named pictures. Registration hands over a callback for each hero and kind; running it calls
 * sheet(), which fetches the look, asks HeroPainter for frames and copies them cell by cell into a
 * new image. Right-facing rows reuse the left-facing frames, flipped during the copy.
 */
#include "assets/heroes/HeroSheets.h"

#include <cstdlib>

#include "assets/AssetRegistry.h"
#include "assets/heroes/HeroLook.h"
#include "assets/heroes/HeroPainter.h"
#include "assets/style/PixelCanvas.h"

namespace zen {
namespace {

void place(Image& sheet, const Image& cell, int col, int row, bool mirrored) {
  for (int y = 0; y < HeroSheets::kCell; ++y)
    for (int x = 0; x < HeroSheets::kCell; ++x) {
      // The flip stays inside the cell: with 32-pixel cells, x = 0 reads source column 31.
      const int sx = mirrored ? HeroSheets::kCell - 1 - x : x;
      sheet.set(col * HeroSheets::kCell + x, row * HeroSheets::kCell + y, cell.at(sx, y));
    }
}

void row(Image& sheet, const HeroLook& look, int r, HeroView view, HeroPose pose, bool mirrored) {
  for (int f = 0; f < HeroSheets::kColumns; ++f)
    place(sheet, HeroPainter::frame(look, view, pose, f), f, r, mirrored);
}

}  // namespace

Image HeroSheets::sheet(int heroNumber, int sheetKind) {
  const HeroLook& look = heroLook(heroNumber);
  Image img(kColumns * kCell, kRows * kCell);
  switch (sheetKind) {
    case 0:
      row(img, look, 0, HeroView::Front, HeroPose::Walk, false);
      row(img, look, 1, HeroView::Left, HeroPose::Walk, false);
      row(img, look, 2, HeroView::Left, HeroPose::Walk, true);
      row(img, look, 3, HeroView::Back, HeroPose::Fight, false);
      break;
    case 5:
      row(img, look, 0, HeroView::FrontLeft, HeroPose::Walk, false);
      row(img, look, 1, HeroView::BackLeft, HeroPose::Walk, false);
      row(img, look, 2, HeroView::FrontLeft, HeroPose::Walk, true);
      row(img, look, 3, HeroView::BackLeft, HeroPose::Walk, true);
      break;
    case 2:
      row(img, look, 0, HeroView::Front, HeroPose::Victory, false);
      place(img, HeroPainter::frame(look, HeroView::Front, HeroPose::Down, 0), 0, 3, false);
      break;
    // An unlisted kind is no error: the caller gets a 96 x 128 image with no cell painted.
    default: break;
  }
  return img;
}

std::string HeroSheets::name(int heroNumber, int sheetKind) {
  // The first number is the look's sheetNumber, not the index passed in.
  return "heropng" + std::to_string(heroLook(heroNumber).sheetNumber) + "_" + std::to_string(sheetKind);
}

void HeroSheets::registerAll(AssetRegistry& registry) {
  for (int hero = 0; hero < 16; ++hero)
    for (int kind : {0, 2, 5})
      registry.addPicture(name(hero, kind), [hero, kind](std::string_view) { return sheet(hero, kind); });
}

}  // namespace zen
