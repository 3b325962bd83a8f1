/*
 * Answers what the buy and equip dialog may offer, and works out set purchases and slot unlocks;
 * the state functions return at the first test that matches, so the order of their tests decides
 * the result.
 */
#include "menu/SoubiShopRules.h"

#include <cstddef>

#include "menu/SoubiListRules.h"

namespace zen::soubi {

BuyState buyState(int32_t kind, int32_t price, int32_t owned, int32_t gold) {
  if (price == 0) return BuyState::NotForSale;
  const bool allowed = kind == 2 ? owned < 3 : owned == 0;
  if (!allowed) return BuyState::SoldOut;
  return gold >= price ? BuyState::CanBuy : BuyState::NoMoney;
}

EquipState equipState(int32_t kind, int32_t id, int32_t owned, const std::vector<int32_t>& equip, int32_t slot) {
  if (owned == 0) return EquipState::NotOwned;
  // A place outside the vector reads as -1, the value unlockSlot writes.
  auto at = [&](int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < equip.size() ? equip[i] : -1; };
  if (kind != 2) return at(kind) == id ? EquipState::Equipped : EquipState::CanEquip;
  // Must come before the limit: a single owned copy sitting in this slot would otherwise count 1
  // >= 1 and read as Limit.
  if (at(slot) == id) return EquipState::InThisSlot;
  if (equippedCount(2, id, equip) >= owned) return EquipState::Limit;
  return EquipState::CanEquip;
}

bool previewShown(int32_t kind, EquipState st, int32_t price) {
  if (kind == 2) return false;
  return st == EquipState::CanEquip || (st == EquipState::NotOwned && price != 0);
}

SetLook setLook(int32_t i, int32_t current, int32_t lockOkNum) {
  // With lockOkNum 1, sets 0 to 2 keep a live look and 3 and 4 are Off.
  if (i > lockOkNum + 1) return SetLook::Off;
  if (i == current) return SetLook::On;
  return SetLook::Normal;
}

bool setUnlocked(int32_t i, int32_t lockOkNum) { return i == 0 || lockOkNum >= i; }

int32_t nextSetPrice(int32_t lockOkNum) {
  if (lockOkNum < 0 || lockOkNum >= static_cast<int32_t>(SetPrices.size())) return -1;
  return SetPrices[static_cast<std::size_t>(lockOkNum)];
}

int32_t unlockPrice(int32_t slot, const std::vector<int32_t>& slotPrices) {
  if (slot < 2) return 0;
  const auto k = static_cast<std::size_t>(slot - 2);
  return k < slotPrices.size() ? slotPrices[k] : 0;
}

SetPurchase buySet(int32_t gold, int32_t lockOkNum) {
  const int32_t price = nextSetPrice(lockOkNum);
  // The sign test is needed because -1 would pass as affordable and add 1 gold.
  if (price < 0 || !affordable(price, gold)) return {false, gold, lockOkNum};
  return {true, gold - price, lockOkNum + 1};
}

// Overwrites the place with -1 whatever it held, so calling it on a slot in use empties it in
// every set. Null sets and vectors too short for the slot are skipped.
void unlockSlot(int32_t slot, std::vector<int32_t>& equip, const std::array<std::vector<int32_t>*, 5>& sets) {
  if (slot < 2 || slot > 7) return;
  const auto s = static_cast<std::size_t>(slot);
  if (s < equip.size()) equip[s] = -1;
  for (auto* set : sets)
    if (set && s < set->size()) (*set)[s] = -1;
}

}  // namespace zen::soubi
