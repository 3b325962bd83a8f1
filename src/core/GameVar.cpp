/*
 * Builds the per-level experience table and keeps the item lists and hero pictures that the rest
 * of the game looks up. OneExpTableSet must run before OneExpTableFunc can answer from the table.
 * ItemListLoad must run before the item lookups, and it runs again when Game reloads the lists for
 * a language change. HeroBitDSet takes one hero's pictures from the asset registry and
 * tHeroBitDDel gives them up.
 */
#include "core/GameVar.h"

#include <cmath>
#include <string>

#include "assets/AssetRegistry.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SoData.h"
#include "platform/base/Trace.h"
#include "platform/display/BitmapData.h"

namespace zen {

namespace {

// Beyond the table, and for its last stretch: written in this order so the rounding matches.
double expFormula(double l) { return std::floor(l * (l * 0.0022385 + 6.35)); }

// The first matching divisor decides; the rules are exclusive.
double stepA(int32_t l) {
  // Order matters where divisors overlap: 42 is a multiple of both 21 and 7 and adds 6, not 2.
  static constexpr struct { int32_t div; int32_t add; } kRules[] = {
      {121, 30}, {103, 26}, {97, 23}, {83, 17}, {79, 16}, {67, 15},
      {43, 13},  {37, 11},  {23, 8},  {21, 6},  {13, 4},  {7, 2},
  };
  for (const auto& r : kRules)
    if (l % r.div == 0) return r.add;
  // Adds nothing below level 50; level 51 is the first to gain 1 here.
  if (l % 3 == 0) return std::trunc(l * 0.02);
  return 0;
}

}  // namespace

GameVar::GameVar() = default;
GameVar::~GameVar() = default;

void GameVar::OneExpTableSet() {
  // The loops below write up to index 120499 without checking, so ExpTableSize must not be smaller
  // than 120500.
  OneExpTable.assign(ExpTableSize, 0.0);
  static constexpr double kFirst[] = {3, 3, 4, 4, 6, 6, 6, 8, 8, 8};
  for (int32_t l = 0; l < 10; ++l) OneExpTable[l] = kFirst[l];
  // Each level adds its steps to the level before. Level 3000 gains 60 from stepA, then 400, 200,
  // 20, 300 and 1, so 981 in all.
  for (int32_t l = 10; l < 120000; ++l) {
    double add = stepA(l);
    add += (l % 3000 == 0) ? 400 : (l % 1000 == 0) ? 200 : 0;
    add += (l % 500 == 0) ? 200 : 0;
    add += (l % 50 == 0) ? 20 : 0;
    add += (l % 200 == 0) ? 300 : (l % 100 == 0) ? 150 : 0;
    add += (l % 15 == 0) ? 1 : 0;
    OneExpTable[l] = OneExpTable[l - 1] + add;
  }
  // The formula starts below where the steps ended; hold the level until it catches up.
  for (int32_t l = 120000; l < 120500; ++l) {
    const double f = expFormula(l);
    OneExpTable[l] = f < OneExpTable[l - 1] ? OneExpTable[l - 1] : f;
  }
  for (int32_t l = 120500; l < ExpTableSize; ++l) OneExpTable[l] = expFormula(l);

  AKUSESlotLockMONEY = {0, 5000, 30000, 250000, 500000, 750000};
}

// Levels inside the table are looked up and higher ones computed. Before OneExpTableSet has run, a
// level within the table's range gives 0.
double GameVar::OneExpTableFunc(int32_t lv) const {
  if (lv < 0) {
    // A level below 0 only comes from a damaged save; read it as level 0.
    Trace::line("エラー:OneExpTableFunc," + std::to_string(lv));
    lv = 0;
  }
  if (lv < int32_t(OneExpTable.size())) return OneExpTable[lv];
  if (lv < ExpTableSize) {
    Trace::line("エラー:OneExpTableFunc,table not built");
    return 0;
  }
  // The table ends on this same formula, so values carry on without a break past its last entry.
  return expFormula(lv);
}

// The callback refills the lists; without one they stay empty. Afterwards hardmode is indexed by
// listnum for zyoiHardCheck, which needs each listnum to be below the number of accessories. With
// a repeated listnum the last entry wins.
void GameVar::ItemListLoad(const std::function<void()>& itemload) {
  // The old icons are freed now, even where a screen still holds one.
  for (auto* list : {&ItemuBUKI, &ItemuBOUGU, &ItemuAKUSE})
    for (auto& it : *list)
      if (it.BitD) it.BitD->dispose();
  ItemuBUKI.clear();
  ItemuBOUGU.clear();
  ItemuAKUSE.clear();
  ItemuAKUSEZyoui.clear();
  if (itemload) itemload();
  ItemuAKUSESikibetuBangoHardCheck.assign(ItemuAKUSE.size(), 0);
  for (const auto& it : ItemuAKUSE) {
    if (it.listnum >= 0 && it.listnum < int32_t(ItemuAKUSESikibetuBangoHardCheck.size()))
      ItemuAKUSESikibetuBangoHardCheck[it.listnum] = it.hardmode;
    else
      Trace::line("エラー:ItemuAKUSE,listnum," + std::to_string(it.listnum));
  }
}

// Returns a copy of the first match, or a default Item for an unknown kind or number. The copy's
// BitD is disposed by the next ItemListLoad.
Item GameVar::ItemDataGet(int32_t syu, int32_t listnum) const {
  const std::vector<Item>* list = syu == 0 ? &ItemuBUKI : syu == 1 ? &ItemuBOUGU : syu == 2 ? &ItemuAKUSE : nullptr;
  if (list)
    for (const auto& it : *list)
      if (it.listnum == listnum) return it;
  Trace::line("エラー:ItemGet," + std::to_string(syu) + "," + std::to_string(listnum));
  return Item{};
}

// True when the hardmode values of the three accessories add up to at least 1; a number outside
// the table, such as -1, counts as 0.
bool GameVar::zyoiHardCheck(int32_t z1, int32_t z2, int32_t z3) const {
  const auto hard = [&](int32_t z) {
    return (z >= 0 && z < int32_t(ItemuAKUSESikibetuBangoHardCheck.size())) ? ItemuAKUSESikibetuBangoHardCheck[z] : 0;
  };
  return hard(z1) + hard(z2) + hard(z3) >= 1;
}

namespace {
// The picture number of each hero's sheets.
constexpr int32_t kSheet[16] = {63, 30, 103, 11, 55, 7, 64, 19, 8, 33, 110, 61, 83, 69, 31, 4};
}  // namespace

// Game::picturesAhead prepares pictures under these names, so they must match the ones HeroBitDSet
// builds, for example heropng63_0 for hero 0.
std::vector<std::string> GameVar::heroSheetNames() {
  std::vector<std::string> names;
  for (int32_t sheet : kSheet)
    for (int32_t kind : {0, 2, 5}) names.push_back("heropng" + std::to_string(sheet) + "_" + std::to_string(kind));
  return names;
}

// A number outside 0 to 15 leaves the current pictures in place; a picture that cannot be found
// leaves its member null.
void GameVar::HeroBitDSet(int32_t num) {
  if (num < 0 || num >= 16) {
    Trace::line("エラー:HeroBitDSet" + std::to_string(num));
    return;
  }
  registerAllAssets();
  const auto load = [&](int32_t kind) -> std::shared_ptr<BitmapData> {
    auto img = AssetRegistry::instance().picture("heropng" + std::to_string(kSheet[num]) + "_" + std::to_string(kind));
    return img ? BitmapData::fromImage(*img) : nullptr;
  };
  tHeroBitD0 = load(0);
  tHeroBitD2 = load(2);
  tHeroBitD5 = load(5);
}

// Disposing comes before the reset because dropping this reference alone would not free pixels
// that another holder still refers to.
void GameVar::tHeroBitDDel() {
  for (auto* b : {&tHeroBitD0, &tHeroBitD2, &tHeroBitD5}) {
    if (*b) (*b)->dispose();
    b->reset();
  }
}

}  // namespace zen
