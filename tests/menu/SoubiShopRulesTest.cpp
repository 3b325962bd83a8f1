#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "menu/SoubiShopRules.h"

namespace zen::soubi {
namespace {

TEST(SoubiShopRules, SaleRule) {
  // Gold equal to the price is enough. A weapon is sold out at one owned, an accessory at three,
  // and a price of 0 means not for sale even when one is owned.
  struct Case {
    int32_t kind, price, owned, gold;
    BuyState want;
  } cases[] = {
      {0, 0, 0, 999999, BuyState::NotForSale}, {0, 500, 0, 500, BuyState::CanBuy},
      {0, 500, 0, 499, BuyState::NoMoney},      {0, 500, 1, 99999, BuyState::SoldOut},
      {1, 900, 0, 1000, BuyState::CanBuy},      {2, 800, 2, 800, BuyState::CanBuy},
      {2, 800, 3, 99999, BuyState::SoldOut},    {2, 0, 1, 99999, BuyState::NotForSale},
      {2, 800, 0, 0, BuyState::NoMoney},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buyState(c.kind, c.price, c.owned, c.gold), c.want) << c.kind << " " << c.price << " " << c.owned;
}

// An accessory can be worn once per owned copy. Id 3 sits in slots 2 and 3, so with two owned slot
// 4 is refused, and with three it is allowed.
TEST(SoubiShopRules, EquipRule) {
  const std::vector<int32_t> equip = {4, 7, 3, 3, -1, 9, -2, -1, -1, -1};
  struct Case {
    int32_t kind, id, owned, slot;
    EquipState want;
  } cases[] = {
      {0, 4, 1, 0, EquipState::Equipped},  {0, 5, 1, 0, EquipState::CanEquip},
      {0, 5, 0, 0, EquipState::NotOwned},  {1, 7, 1, 1, EquipState::Equipped},
      {1, 4, 1, 1, EquipState::CanEquip},  // the weapon's id in the armour list
      {2, 3, 2, 4, EquipState::Limit},     // owned twice, in two slots, from a third
      {2, 3, 2, 2, EquipState::InThisSlot}, {2, 3, 3, 4, EquipState::CanEquip},
      {2, 9, 1, 7, EquipState::Limit},     {2, 8, 0, 4, EquipState::NotOwned},
  };
  for (const auto& c : cases)
    EXPECT_EQ(equipState(c.kind, c.id, c.owned, equip, c.slot), c.want) << c.kind << " " << c.id << " " << c.slot;
  EXPECT_TRUE(previewShown(0, EquipState::CanEquip, 0));
  EXPECT_TRUE(previewShown(1, EquipState::NotOwned, 10));
  EXPECT_FALSE(previewShown(0, EquipState::NotOwned, 0));
  EXPECT_FALSE(previewShown(0, EquipState::Equipped, 10));
  EXPECT_FALSE(previewShown(2, EquipState::CanEquip, 10));
}

TEST(SoubiShopRules, SetLooksAndPrices) {
  using L = SetLook;
  // The set just after the last unlocked one also looks Normal, although setUnlocked still denies
  // it; those further on are Off.
  struct Case {
    int32_t current, lockOk;
    std::vector<SetLook> looks;
  } cases[] = {
      {0, 0, {L::On, L::Normal, L::Off, L::Off, L::Off}},
      {0, 1, {L::On, L::Normal, L::Normal, L::Off, L::Off}},
      {1, 1, {L::Normal, L::On, L::Normal, L::Off, L::Off}},
      {4, 4, {L::Normal, L::Normal, L::Normal, L::Normal, L::On}},
  };
  for (const auto& c : cases)
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(setLook(i, c.current, c.lockOk), c.looks[i]) << c.lockOk << " set " << i;
  EXPECT_TRUE(setUnlocked(0, 0));
  EXPECT_FALSE(setUnlocked(1, 0));
  EXPECT_TRUE(setUnlocked(2, 2));
  EXPECT_EQ(nextSetPrice(0), 300000);
  EXPECT_EQ(nextSetPrice(1), 1500000);
  EXPECT_EQ(nextSetPrice(3), 4000000);
  // With lockOk at 4 all five sets are open, so there is no next price.
  EXPECT_EQ(nextSetPrice(4), -1);
}

TEST(SoubiShopRules, UnlockOpensTheSlotInEverySet) {
  // In a slot, -2 is locked and -1 is open but empty.
  std::vector<int32_t> equip = {1, 2, 5, -2, -2, -2, -2, -2, -1, -1};
  std::vector<std::vector<int32_t>> sets(5, equip);
  // One set has the slot open already, and unlocking must leave it at -1.
  sets[3][4] = -1;
  // Points into sets, so the unlock is visible in the vectors checked below.
  std::array<std::vector<int32_t>*, 5> ptrs = {&sets[0], &sets[1], &sets[2], &sets[3], &sets[4]};
  unlockSlot(4, equip, ptrs);
  EXPECT_EQ(equip[4], -1);
  EXPECT_EQ(equip[3], -2);
  for (const auto& s : sets) {
    EXPECT_EQ(s[4], -1);
    EXPECT_EQ(s[3], -2);
  }
  unlockSlot(1, equip, ptrs);  // not an accessory slot
  EXPECT_EQ(equip[1], 2);
}


// The unlock price of a slot and whether the offer's yes can be pressed.
TEST(SoubiShopRules, UnlockPriceAndItsYes) {
  const std::vector<int32_t> prices = {0, 5000, 30000, 250000, 500000, 750000};
  struct Case {
    int32_t slot, gold;
    int32_t price;
    bool yes;
  } cases[] = {
      {2, 0, 0, true},            // slot 2, if ever locked, unlocks for 0 G
      {3, 5000, 5000, true},      // exactly the price in hand
      {3, 4999, 5000, false},     // one short
      {7, 2000000, 750000, true}, // the last slot
      {8, 2000000, 0, true},      // past the prices: nothing to pay
      {1, 0, 0, true},            // not an accessory slot
  };
  std::vector<std::tuple<int32_t, bool>> got, want;
  for (const Case& c : cases) {
    const int32_t p = unlockPrice(c.slot, prices);
    got.emplace_back(p, affordable(p, c.gold));
    want.emplace_back(c.price, c.yes);
  }
  EXPECT_EQ(got, want);
}

// Buying the next set takes its price and counts one more set bought; short of gold or with
// every set bought nothing changes.
TEST(SoubiShopRules, BuyingASet) {
  struct Case {
    int32_t gold, lockOk;
    SetPurchase want;
  } cases[] = {
      {1000000, 0, {true, 700000, 1}},  // SET2 for 300000 G
      {300000, 0, {true, 0, 1}},        // exactly the price
      {299999, 0, {false, 299999, 0}},  // 1 G short
      {1500000, 1, {true, 0, 2}},       // SET3
      {9000000, 3, {true, 5000000, 4}}, // SET5, the last
      {9000000, 4, {false, 9000000, 4}},// all bought
  };
  for (const Case& c : cases) {
    const SetPurchase b = buySet(c.gold, c.lockOk);
    EXPECT_EQ(std::make_tuple(b.bought, b.gold, b.lockOkNum),
              std::make_tuple(c.want.bought, c.want.gold, c.want.lockOkNum))
        << c.gold << " " << c.lockOk;
  }
}

}  // namespace
}  // namespace zen::soubi
