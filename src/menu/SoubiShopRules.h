#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace zen::soubi {

// The sale and equip rules of the buy and equip dialog, and the rules of the equipment sets,
// as functions of plain values.

enum class BuyState { NotForSale, CanBuy, NoMoney, SoldOut };
// A weapon or armour sells while none is owned, an accessory while fewer than 3 are.
BuyState buyState(int32_t kind, int32_t price, int32_t owned, int32_t gold);

enum class EquipState { NotOwned, Equipped, InThisSlot, Limit, CanEquip };
// `slot` is the slot the list was opened for (0 weapon, 1 armour, 2 to 7 accessory).
EquipState equipState(int32_t kind, int32_t id, int32_t owned, const std::vector<int32_t>& equip, int32_t slot);
// Weapons and armours preview ATK or DEF when they can be equipped, and when they are not
// owned but on sale.
bool previewShown(int32_t kind, EquipState st, int32_t price);

// Prices of sets 2 to 5, in the order they are bought.
constexpr std::array<int32_t, 4> SetPrices = {300000, 1500000, 2100000, 4000000};
enum class SetLook { Off, On, Normal };
// Set i (0 to 4): the current one is highlighted, sets past the next one to buy are greyed.
SetLook setLook(int32_t i, int32_t current, int32_t lockOkNum);
bool setUnlocked(int32_t i, int32_t lockOkNum);
// The price of the next set to buy; -1 when all are bought.
int32_t nextSetPrice(int32_t lockOkNum);

// The price of unlocking accessory slot `slot` (2 to 7): its entry slot - 2 of the slot
// prices; 0 for a slot the prices do not reach.
int32_t unlockPrice(int32_t slot, const std::vector<int32_t>& slotPrices);
// An unlock, or the purchase of a set, can be said yes to when the price is at most the gold.
constexpr bool affordable(int32_t price, int32_t gold) { return price <= gold; }

// Buying the next set: the gold after it and the sets bought beyond the first; nothing
// changes when every set is bought or the gold is short.
struct SetPurchase {
  bool bought = false;
  int32_t gold = 0;
  int32_t lockOkNum = 0;
};
SetPurchase buySet(int32_t gold, int32_t lockOkNum);

// Opens accessory slot `slot` (2 to 7) in the equipment and in every set.
void unlockSlot(int32_t slot, std::vector<int32_t>& equip, const std::array<std::vector<int32_t>*, 5>& sets);

}  // namespace zen::soubi
