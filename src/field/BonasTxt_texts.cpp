#include "field/BonasTxt.h"

namespace zen {

std::vector<std::string> makeBonasTxt(int32_t language) {
  const bool ja = language == 0;
  const std::string money = language == 5 ? "DINERO" : "MONEY";
  auto pick = [ja](const char* jp, std::string other) { return ja ? std::string(jp) : other; };
  return {
      pick("敵のHP半滅", "Enemy HP x0.5"),
      pick("敵の攻撃力半滅", "Enemy ATK x0.5"),
      pick("会心連続率上昇", "+ Combo & Crit"),
      pick("獲得コイン2倍", money + " x2"),
      pick("獲得コイン3倍", money + " x3"),
      pick("獲得コイン4倍", money + " x4"),
      pick("獲得コイン7倍", money + " x7"),
      pick("経験値1.5倍", "EXP x1.5"),
      pick("経験値2倍", "EXP x2"),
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
