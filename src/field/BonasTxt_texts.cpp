/*
 * Builds the name list anew on each call, with the bonus kind as the index, so the order must
 * match the kinds FieldBonus gives out. Entries 9 to 16 are plain literals, the same in every
 * language.
 */
#include "field/BonasTxt.h"

#include "core/L.h"

namespace zen {

std::vector<std::string> makeBonasTxt() {
  return {
      L::Str("敵のHP半滅", "Enemy HP x0.5"),
      L::Str("敵の攻撃力半滅", "Enemy ATK x0.5"),
      L::Str("会心連続率上昇", "+ Combo & Crit"),
      L::Str("獲得コイン2倍", "MONEY x2", "MONEY x2", "MONEY x2", "MONEY x2", "DINERO x2", "MONEY x2"),
      L::Str("獲得コイン3倍", "MONEY x3", "MONEY x3", "MONEY x3", "MONEY x3", "DINERO x3", "MONEY x3"),
      L::Str("獲得コイン4倍", "MONEY x4", "MONEY x4", "MONEY x4", "MONEY x4", "DINERO x4", "MONEY x4"),
      L::Str("獲得コイン7倍", "MONEY x7", "MONEY x7", "MONEY x7", "MONEY x7", "DINERO x7", "MONEY x7"),
      L::Str("経験値1.5倍", "EXP x1.5"),
      L::Str("経験値2倍", "EXP x2"),
      "？？？",
      "？？？",
      "？？？",
      "\u3000！\u3000",
      "！！！",
      "\u3000！\u3000",
      "！！！",
      "！？ ",
  };
}

}  // namespace zen
