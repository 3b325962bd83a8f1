#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen::soubi {

// The rules of the equipment lists as functions of plain values, so that the screen and the
// table tests call the same code. Kinds: 0 weapon, 1 armour, 2 accessory.

// Hard-mode items join the lists only once the best level of all runs reaches this.
constexpr int32_t HardListLv = 100000;
// Hard-mode rows, numbers and labels.
constexpr uint32_t HardColor = 0xFF5864;
// Bands: a weapon or armour row, an accessory row, a thin row of the highest-level view.
constexpr int32_t BandBukiBougu = 100;
constexpr int32_t BandAkuse = 90;
constexpr int32_t BandThin = 18;
// Rows are this wide, full and thin alike.
constexpr int32_t RowWidth = 612;
// The rows container: where a list opens, and the highest it can be dragged.
constexpr double ListOpenY = 250;
constexpr double ListTopY = 300;
// Room kept free under the last row, for the bottom frame and CLOSE.
constexpr int32_t ListBottomRoom = 120;

// The kind of the list a slot opens: 0 weapon (slot 0), 1 armour (slot 1), 2 accessory
// (slots 2 to 7); -1 for no slot.
int32_t slotKind(int32_t slot);
int32_t bandOf(int32_t kind);

// One listed item: where it stands in the catalogue list and the number its row shows.
struct ListedItem {
  int32_t catIndex = 0;
  int32_t number = 0;  // hard and normal items count separately, each from 1
  bool hard = false;
};
// The items a list holds, in catalogue order; `hardmodes` is each catalogue entry's flag.
// Row k of the list (full or thin) is entry k of the result, so this is also how a tapped
// row finds the item it sells.
std::vector<ListedItem> listedItems(const std::vector<int32_t>& hardmodes, int32_t highlv);

// How many of the equipment vector's places hold the item: the weapon (armour) place for
// kinds 0 (1), the six accessory places for kind 2.
int32_t equippedCount(int32_t kind, int32_t id, const std::vector<int32_t>& equip);

// Whether the toggle to the highest-level view shows.
bool bukiZyouiOn(const std::vector<int32_t>& weaponCounts);
bool bouguZyouiOn(const std::vector<int32_t>& armourCounts);
bool akuseZyouiOn(const std::vector<int32_t>& accessoryCounts, const std::vector<std::vector<int32_t>>& chains);

// Highest-level view of weapons and armours: per listed row its two values and owned count;
// true where the row stays full. A row collapses when any other row, owned or not (an item not
// owned counts as 0 and 0), has both values at least as high.
struct ValueRow {
  int32_t t1 = 0, t2 = 0, have = 0;
};
std::vector<bool> dominanceFull(const std::vector<ValueRow>& rows);

// Highest-level view of accessories: per accessory id whether it stays full. `hardById` is
// each id's hard-mode flag; ids outside the counts are treated as not owned.
std::vector<bool> chainFull(const std::vector<int32_t>& countsById, const std::vector<std::vector<int32_t>>& chains,
                            const std::vector<bool>& hardById);

// Where each row sits in the rows container and how much room the list takes.
struct ListLayout {
  std::vector<double> rowY;
  std::vector<int32_t> rowBand;  // room the row takes (its band or the thin band)
  double allHeight = 0;
};
// Normal view (`zyouiView` false): every row full, row k at k bands. Highest-level view: full
// rows take their band and sit 8 below its top, thin rows take 18.
ListLayout listLayout(const std::vector<bool>& full, int32_t band, bool zyouiView);

// What a full row shows besides its name and values.
struct RowFace {
  bool undiscovered = false;  // price 0 and none owned: question marks
  bool showPrice = false;
  bool notForSale = false;
  bool equipBadge = false;
  std::string count;  // "3", or "3(2)" while some are equipped
};
RowFace rowFace(int32_t kind, int32_t price, int32_t owned, int32_t equipped);

}  // namespace zen::soubi
