#pragma once
#include <string>

#include "platform/base/Image.h"

namespace zen {

class AssetRegistry;

// The hero sprite sheets: three per hero, 3 columns x 4 rows of 32-pixel cells (96 x 128).
//  _0: rows down, left, right, up (the up row doubles as the battle stance: weapon raised
//      on the middle frame); frame 0 of each row is the standing picture.
//  _5: rows down-left, up-left, down-right, up-right.
//  _2: row 0 the three victory frames; row 3, column 0 knocked out. Other cells are empty.
class HeroSheets {
 public:
  static constexpr int kCell = 32;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 4;

  static Image sheet(int heroNumber, int sheetKind);  // kind 0, 2 or 5
  static std::string name(int heroNumber, int sheetKind);
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
