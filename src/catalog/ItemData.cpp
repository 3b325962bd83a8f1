/*
 * Fills the hub's weapon, armour and accessory lists from the static rows, turning each row into
 * an Item with its name in one language and an icon cut from its kind's sheet. itemload drives it
 * all: it fetches the sheets, runs the push methods row by row, adds the upgrade chains and lets
 * the sheets go. The push methods read the sheets, so they work only within itemload.
 */
#include "catalog/ItemData.h"

#include <algorithm>
#include <utility>

#include "assets/AssetRegistry.h"
#include "assets/items/ItemIcons.h"
#include "catalog/ItemData_rows.h"
#include "core/ItemLists.h"
#include "core/L.h"
#include "platform/display/BitmapData.h"

namespace zen {

namespace {

// Names have two texts: Japanese for Japanese, English for every other language.
std::string itemName(const item_rows::ItemRow& r, int32_t lan) {
  // A row without an English name falls back to the Japanese one.
  return lan == 0 || r.en == nullptr ? r.ja : r.en;
}

Item makeRow(int32_t listnum, const std::string& name, int32_t kakaku, int32_t t1, int32_t t2,
             int32_t hardmode) {
  Item it;
  it.listnum = listnum;
  it.name = name;
  it.kakaku = kakaku;
  it.t1 = t1;
  it.t2 = t2;
  it.hardmode = hardmode;
  return it;
}

}  // namespace

ItemData::ItemData(ItemLists* ga) : ga(ga) {}

void ItemData::itemload() { itemload(L::LNum); }

void ItemData::itemload(int32_t lan) {
  registerAllAssets();
  const char* const names[3] = {"item0png", "item1png", "item2png"};
  for (int kind = 0; kind < 3; ++kind) {
    sheets[kind] = AssetRegistry::instance().sharedPicture(names[kind]);
    // An empty image replaces a missing sheet, because the push methods dereference it unchecked.
    if (!sheets[kind]) sheets[kind] = std::make_shared<const Image>();
  }

  for (const auto& r : item_rows::weapons())
    ItemBUKIpush(r.listnum, itemName(r, lan), r.x, r.y, r.kakaku, r.t1, r.t2, r.hardmode);
  for (const auto& r : item_rows::armours())
    ItemBOUGUpush(r.listnum, itemName(r, lan), r.x, r.y, r.kakaku, r.t1, r.t2, r.hardmode);

  // Each chain goes in right after the last of its members in the accessory list.
  const auto& chains = item_rows::zyouiChains();
  // Counts the members of each chain still to come: a chain of four reaches 0 at its fourth
  // accessory. Chains are added strictly in order, so one completed early waits for those before
  // it; if chain 1 is done first, both go in when chain 0 completes.
  std::vector<int32_t> left;
  for (const auto& c : chains) left.push_back(int32_t(c.size()));
  std::size_t next = 0;
  for (const auto& r : item_rows::accessories()) {
    ItemAkusesaripush(r.listnum, itemName(r, lan), r.x, r.y, r.kakaku, r.t1,
                      item_rows::setumei(r.listnum, r.t2, lan), r.t2, r.hardmode);
    // A row lowers a chain's count by one at most, so an id listed twice in a chain, or one with
    // no row, keeps it above 0. That chain and those after it are then added by the loop after the
    // rows.
    for (std::size_t c = 0; c < chains.size(); ++c)
      if (std::find(chains[c].begin(), chains[c].end(), r.listnum) != chains[c].end()) --left[c];
    while (next < chains.size() && left[next] == 0) ItemZyouiGokan(chains[next++]);
  }
  while (next < chains.size()) ItemZyouiGokan(chains[next++]);

  // The icons are already cut, so the members need not keep the sheets alive between loads.
  for (auto& sheet : sheets) sheet.reset();
}

void ItemData::ItemBUKIpush(int32_t listnum, const std::string& name, int32_t x, int32_t y,
                            int32_t kakaku, int32_t t1, int32_t t2, int32_t hardmode) {
  Item it = makeRow(listnum, name, kakaku, t1, t2, hardmode);
  it.BitD = BitmapData::fromImage(itemIcon48(*sheets[0], x, y));
  ga->ItemuBUKI.push_back(std::move(it));
}

void ItemData::ItemBOUGUpush(int32_t listnum, const std::string& name, int32_t x, int32_t y,
                             int32_t kakaku, int32_t t1, int32_t t2, int32_t hardmode) {
  Item it = makeRow(listnum, name, kakaku, t1, t2, hardmode);
  it.BitD = BitmapData::fromImage(itemIcon48(*sheets[1], x, y));
  ga->ItemuBOUGU.push_back(std::move(it));
}

void ItemData::ItemAkusesaripush(int32_t listnum, const std::string& name, int32_t x, int32_t y,
                                 int32_t kakaku, int32_t t1, const std::string& setumei,
                                 int32_t t2, int32_t hardmode) {
  Item it = makeRow(listnum, name, kakaku, t1, t2, hardmode);
  it.setumei = setumei;
  it.BitD = BitmapData::fromImage(itemIcon48(*sheets[2], x, y));
  ga->ItemuAKUSE.push_back(std::move(it));
}

void ItemData::ItemZyouiGokan(std::vector<int32_t> intV) {
  ga->ItemuAKUSEZyoui.push_back(std::move(intV));
}

}  // namespace zen
