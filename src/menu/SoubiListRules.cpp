/*
 * Works out what the equipment lists contain and how their rows look, from plain values and
 * without any state. listedItems picks the rows, dominanceFull or chainFull marks what stays full
 * in the highest-level view, and listLayout turns such marks and a band into positions. The marks
 * of dominanceFull go by row, those of chainFull by accessory id, so the latter must be matched to
 * rows before layout.
 */
#include "menu/SoubiListRules.h"

#include <cstddef>

namespace zen::soubi {

int32_t slotKind(int32_t slot) {
  if (slot < 0) return -1;
  return slot < 2 ? slot : 2;
}

int32_t bandOf(int32_t kind) { return kind == 2 ? BandAkuse : BandBukiBougu; }

std::vector<ListedItem> listedItems(const std::vector<int32_t>& hardmodes, int32_t highlv) {
  std::vector<ListedItem> out;
  const bool withHard = highlv >= HardListLv;
  int32_t normalNo = 0, hardNo = 0;
  for (std::size_t i = 0; i < hardmodes.size(); ++i) {
    const bool hard = hardmodes[i] == 1;
    if (hard && !withHard) continue;
    // Flags {0, 1, 0} give the numbers 1, 1, 2 when hard items are listed. Otherwise row 1 is
    // catalogue entry 2 and still shows number 2.
    out.push_back({static_cast<int32_t>(i), hard ? ++hardNo : ++normalNo, hard});
  }
  return out;
}

int32_t equippedCount(int32_t kind, int32_t id, const std::vector<int32_t>& equip) {
  // Places beyond the end of a short vector read as -1, so an id of -1 would match them.
  auto at = [&](std::size_t i) { return i < equip.size() ? equip[i] : -1; };
  if (kind == 0 || kind == 1) return at(static_cast<std::size_t>(kind)) == id ? 1 : 0;
  int32_t n = 0;
  for (std::size_t i = 2; i < 8; ++i)
    if (at(i) == id) ++n;
  return n;
}

namespace {
int32_t sum(const std::vector<int32_t>& v) {
  // Adds in 64 bits and caps the result, so huge counts cannot wrap to a negative sum and fail the
  // thresholds.
  int64_t s = 0;
  for (int32_t x : v) s += x;
  return s > INT32_MAX ? INT32_MAX : static_cast<int32_t>(s);
}
int32_t countOf(const std::vector<int32_t>& counts, int32_t id) {
  return id >= 0 && static_cast<std::size_t>(id) < counts.size() ? counts[static_cast<std::size_t>(id)] : 0;
}
}  // namespace

// Counts copies, not different items: fifteen of one weapon are enough.
bool bukiZyouiOn(const std::vector<int32_t>& weaponCounts) { return sum(weaponCounts) >= 15; }
bool bouguZyouiOn(const std::vector<int32_t>& armourCounts) { return sum(armourCounts) >= 10; }

// Looks for two neighbours in a chain, from its second item on, with three or more of each. In {4,
// 5, 6} the number of item 4 owned does not matter.
bool akuseZyouiOn(const std::vector<int32_t>& counts, const std::vector<std::vector<int32_t>>& chains) {
  for (const auto& c : chains)
    for (std::size_t k = 0; k + 2 < c.size(); ++k)
      if (countOf(counts, c[k + 1]) >= 3 && countOf(counts, c[k + 2]) >= 3) return true;
  return false;
}

std::vector<bool> dominanceFull(const std::vector<ValueRow>& rows) {
  // Items not owned compare as 0 and 0 and start thin.
  std::vector<ValueRow> v = rows;
  std::vector<bool> full(rows.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i].have < 1) v[i].t1 = v[i].t2 = 0;
    full[i] = v[i].have >= 1;
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Compares against the values and not the marks, so row order has no effect and a collapsed
    // row can still collapse others. Two rows with equal values collapse each other.
    for (std::size_t j = 0; j < v.size() && full[i]; ++j)
      if (j != i && v[i].t1 <= v[j].t1 && v[i].t2 <= v[j].t2) full[i] = false;
  }
  return full;
}

std::vector<bool> chainFull(const std::vector<int32_t>& counts, const std::vector<std::vector<int32_t>>& chains,
                            const std::vector<bool>& hardById) {
  std::vector<bool> full(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) full[i] = counts[i] >= 1;
  auto isFull = [&](int32_t id) { return id >= 0 && static_cast<std::size_t>(id) < full.size() && full[id]; };
  auto hard = [&](int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < hardById.size() && hardById[static_cast<std::size_t>(id)];
  };
  auto thin = [&](int32_t id) {
    if (id >= 0 && static_cast<std::size_t>(id) < full.size()) full[static_cast<std::size_t>(id)] = false;
  };
  for (const auto& c : chains) {
    for (std::size_t k = 0; k + 2 < c.size(); ++k) {
      const int32_t a = c[k], b = c[k + 1], cc = c[k + 2];
      if (hard(a) || hard(b) || hard(cc)) continue;
      // With chain {7, 8, 9, 10} and counts 1, 3, 3, 3, the first pass thins 7 and the second
      // thins 7 and 8, while 9 and 10 stay full. An item already thinned through an earlier chain
      // no longer starts a match.
      if (!isFull(a) || countOf(counts, b) < 3 || countOf(counts, cc) < 3) continue;
      for (std::size_t m = 0; m <= k; ++m) thin(c[m]);
    }
  }
  return full;
}

ListLayout listLayout(const std::vector<bool>& full, int32_t band, bool zyouiView) {
  ListLayout out;
  double acc = 0;
  for (std::size_t k = 0; k < full.size(); ++k) {
    if (!zyouiView) {
      out.rowY.push_back(acc);
      out.rowBand.push_back(band);
      acc += band;
    } else if (full[k]) {
      // Full, thin, full at band 100 gives rows at 8, 100 and 126 and a height of 218.
      out.rowY.push_back(acc + 8);
      out.rowBand.push_back(band);
      acc += band;
    } else {
      out.rowY.push_back(acc);
      out.rowBand.push_back(BandThin);
      acc += BandThin;
    }
  }
  out.allHeight = acc;
  return out;
}

RowFace rowFace(int32_t kind, int32_t price, int32_t owned, int32_t equipped) {
  RowFace f;
  f.undiscovered = price == 0 && owned == 0;
  f.equipBadge = equipped >= 1;
  f.count = std::to_string(owned);
  if (equipped >= 1) f.count += "(" + std::to_string(equipped) + ")";
  if (kind == 2) {
    // Six, not the buying limit of three: a priced accessory keeps its price once sold out.
    f.showPrice = price != 0 && owned < 6;
    f.notForSale = price == 0 && owned < 6;
  } else {
    // One owned weapon or armour removes both the price and the not-for-sale mark.
    f.showPrice = owned == 0 && price != 0;
    f.notForSale = owned == 0 && price == 0;
  }
  return f;
}

}  // namespace zen::soubi
