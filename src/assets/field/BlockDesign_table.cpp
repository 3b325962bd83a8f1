/*
 * Holds the fixed table of wall designs and finds a row by name. The table is built on the first
 * call and shared by all later ones, so a pointer handed out by the lookup stays good while the
 * program runs. Rows are plain data: the terrain painter takes the picture size from cells times
 * cell size, the look from the theme and its noise seed from the clip name, so renaming a clip
 * changes the seed its terrain is drawn with.
 */
#include <string_view>

#include "assets/field/BlockDesign.h"

namespace zen {

// Columns: clip, picture, backdrop, columns, rows, cell width, cell height, theme, passages
// (up, right, down, left), clearings. The comment names the blocks that use the design.
const std::vector<BlockDesign>& blockDesigns() {
  // Rows are filled by position, so their order must follow the fields of BlockDesign; swapping
  // two integers would still compile. Passages and clearings are in picture pixels, not cells: the
  // first row is 4 x 400 = 1600 pixels wide, so a passage at 800 lies in the middle of its side.
  // The row for mapblock56mc has cells 460 high, which makes it 800 x 2300 and puts its clearing
  // at y = 2060 close to the bottom. Cell sizes here divide evenly by the art scale of 4, so no
  // picture pixels are lost to rounding when the terrain is painted.
  static const std::vector<BlockDesign> designs = {
    {"mapblock01mc", "stagemap01png", "", 4, 4, 400, 400, BlockTheme::Meadow, {800, 800, 800, 800}, {{800, 820, 90}, {800, 200, 120}}},  // 1
    {"mapblock02mc", "stagemap02png", "", 4, 4, 400, 400, BlockTheme::Forest, {800, -1, -1, -1}, {}},  // 2
    {"mapblock03mc", "stagemap03png", "", 4, 4, 400, 400, BlockTheme::Highland, {-1, -1, -1, 800}, {{1326, 1410, 110}}},  // 3
    {"mapblock04mc", "stagemap04png", "", 4, 4, 400, 400, BlockTheme::Desert, {-1, 800, -1, 800}, {}},  // 4
    {"mapblock05mc", "stagemap05png", "", 4, 4, 400, 400, BlockTheme::Swamp, {800, -1, 800, -1}, {{818, 640, 110}}},  // 5
    {"mapblock06mc", "stagemap06_7png", "", 4, 4, 400, 400, BlockTheme::Snow, {-1, -1, 800, -1}, {{816, 200, 120}}},  // 6, 7
    {"mapblock08mc", "stagemap08png", "", 4, 3, 400, 400, BlockTheme::Volcano, {800, -1, 800, -1}, {}},  // 8
    {"mapblock09mc", "stagemap09png", "", 4, 3, 400, 400, BlockTheme::Ruins, {800, 600, 800, 600}, {{440, 880, 120}, {1280, 1000, 120}}},  // 9
    {"mapblock10mc", "stagemap10png", "", 3, 3, 400, 400, BlockTheme::Beach, {-1, -1, -1, 600}, {{790, 260, 120}}},  // 10
    {"mapblock11mc", "stagemap11png", "", 3, 3, 400, 400, BlockTheme::Cave, {-1, 600, -1, -1}, {{150, 500, 110}}},  // 11
    {"mapblock12mc", "stagemap12png", "", 2, 3, 400, 400, BlockTheme::Causeway, {400, -1, 400, -1}, {}},  // 12
    {"mapblock13mc", "", "", 3, 3, 400, 400, BlockTheme::Room, {-1, -1, -1, -1}, {{600, 650, 80}}},  // 13, 14
    {"mapblock15mc", "stagemap15png", "", 4, 3, 400, 400, BlockTheme::Glacier, {800, -1, 800, -1}, {{835, 920, 120}}},  // 15
    {"mapblock16mc", "stagemap16png", "", 2, 2, 400, 400, BlockTheme::Crystal, {400, 400, -1, -1}, {}},  // 16
    {"mapblock56mc", "stagemap56png", "", 2, 5, 400, 460, BlockTheme::Tower, {-1, -1, -1, -1}, {{400, 2060, 110}, {360, 160, 80}}},  // 56
    {"mapblock57mc", "stagemap57png", "", 4, 4, 400, 400, BlockTheme::Astral, {-1, -1, -1, -1}, {{800, 900, 110}, {140, 180, 80}}},  // 57
    {"mapblock58mc", "stagemap58png", "", 4, 4, 400, 400, BlockTheme::Inferno, {-1, -1, -1, -1}, {{800, 1300, 130}, {1350, 760, 130}, {215, 850, 130}, {1180, 220, 130}, {355, 250, 130}, {800, 800, 130}, {800, 1150, 80}}},  // 58
    {"mapblock59mc", "stagemap59png", "", 2, 2, 400, 400, BlockTheme::Crystal, {-1, -1, -1, 400}, {{430, 450, 110}}},  // 59
    {"mapblock60mc", "stagemap60png", "", 2, 4, 400, 400, BlockTheme::Oasis, {-1, 800, -1, -1}, {}},  // 60
    {"mapblock61mc", "stagemap61png", "stagemapback61png", 3, 3, 400, 400, BlockTheme::Sky, {600, -1, -1, -1}, {{600, 550, 80}}},  // 61
    {"mapblock62mc", "stagemap62png", "stagemapback62png", 3, 4, 400, 400, BlockTheme::Sky, {600, 800, 600, 800}, {}},  // 62
    {"mapblock63mc", "stagemap63png", "stagemapback62png", 3, 4, 400, 400, BlockTheme::Sky, {-1, 800, -1, 800}, {{150, 360, 110}}},  // 63
    {"mapblock64mc", "stagemap64png", "stagemapback62png", 3, 4, 400, 400, BlockTheme::Sky, {-1, 800, -1, 800}, {}},  // 64
    {"mapblock65mc", "stagemap65png", "stagemapback62png", 3, 4, 400, 400, BlockTheme::Sky, {-1, 800, -1, -1}, {{540, 700, 110}}},  // 65
    {"mapblock66mc", "stagemap66png", "stagemapback62png", 3, 4, 400, 400, BlockTheme::Sky, {-1, -1, -1, 800}, {{200, 520, 110}, {550, 150, 110}}},  // 66
    {"mapblock67mc", "stagemap67png", "stagemapback61png", 3, 3, 400, 400, BlockTheme::Sky, {-1, 600, 600, -1}, {}},  // 67
    {"mapblock68mc", "stagemap68png", "stagemapback61png", 3, 3, 400, 400, BlockTheme::Sky, {-1, -1, -1, 600}, {}},  // 68
    {"mb01mc", "smyada01png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, -1, 400, -1}, {{200, 200, 80}}},  // 17, 18
    {"mb02mc", "smyada02png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, -1, 400}, {{550, 550, 120}}},  // 20, 48
    {"mb03mc", "smyada03png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, -1, -1}, {}},  // 23, 34, 53
    {"mb04mc", "smyada04png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, -1, 400, 400}, {}},  // 29, 49
    {"mb05mc", "smyada05png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, 400, 400, 400}, {}},  // 26, 42, 45
    {"mb06mc", "smyada06png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, 400}, {}},  // 31, 43
    {"mb07mc", "smyada07png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, -1}, {}},  // 25, 41, 51
    {"mb08mc", "smyada08png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, -1, -1, 400}, {}},  // 22, 52, 55
    {"mb09mc", "smyada09png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, -1, 400, 400}, {}},  // 27, 46
    {"mb10mc", "smyada10png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, 400, -1, 400}, {}},  // 37, 38, 39
    {"mb11mc", "smyada11png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, -1, 400, -1}, {{200, 200, 80}}},  // 33, 50
    {"mb12mc", "smyada12png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, 400, 400, -1}, {}},  // 19
    {"mb13mc", "smyada13png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, 400, 400, 400}, {}},  // 21
    {"mb14mc", "smyada14png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, -1, 400, 400}, {}},  // 24
    {"mb15mc", "smyada15png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, 400, 400, -1}, {{200, 200, 80}}},  // 28
    {"mb16mc", "smyada16png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, -1}, {}},  // 30
    {"mb17mc", "smyada17png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, -1, -1, 400}, {}},  // 32
    {"mb18mc", "smyada18png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, 400}, {{400, 400, 110}}},  // 35
    {"mb19mc", "smyada19png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, 400}, {}},  // 36
    {"mb20mc", "smyada20png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, 400, 400}, {}},  // 44
    {"mb21mc", "smyada21png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, -1, -1}, {}},  // 47
    {"mb22mc", "smyada22png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {400, 400, -1, 400}, {}},  // 54
    {"mb23mc", "smyada23png", "", 2, 2, 400, 400, BlockTheme::Dungeon, {-1, -1, -1, 400}, {{250, 550, 120}}},  // 40
  };
  // Returned by reference, not copied. Since pointers into the vector are handed out, it has to
  // stay unchanged once built; growing it could move the rows.
  return designs;
}

// Walks the table in order and returns the first match, so names should stay unique across both
// columns. Clip and picture names lead to the same row: "mapblock06mc" and "stagemap06_7png" give
// one design. Backdrop names are not searched, as several rows share one. The comparison is exact,
// including upper and lower case.
const BlockDesign* findBlockDesign(std::string_view name) {
  // The loop variable has to be a reference: with a copy, the returned address would point to a
  // local that is gone after the return.
  for (const auto& d : blockDesigns()) {
    // The first character is tested so that an empty picture name never matches; without it,
    // looking up an empty name would return the mapblock13mc row. Both names are read as C
    // strings, so an absent one must be written as "" and not as a null pointer.
    if (name == d.clipName || (*d.pictureName && name == d.pictureName)) return &d;
  }
  // Reached for unknown, empty and backdrop names alike, so callers have to test the result before
  // using it.
  return nullptr;
}

}  // namespace zen
