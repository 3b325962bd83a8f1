/*
 * Keeps two fixed tables, the boss marks and the fog of each block. Each is built on the first
 * call and lives until the program ends, so the returned reference and pointers stay valid and
 * must not be freed. The boss marks are a flat list to be searched by block, while the fog is
 * indexed directly by block number.
 */
#include "field/StageMapRenderTables.h"

namespace zen {

namespace {

// Multiplies the channels and keeps the opacity: rgb(0.25, 0.5, 1) turns white into about 64, 128,
// 255.
ColorTransform rgb(double r, double g, double b) { return ColorTransform(r, g, b, 1); }
// The opacity factor comes first, then the amounts added to each channel. With 255 for all three,
// any colour becomes white and only the picture's alpha shapes the layer; 30 merely lifts black to
// a dark grey.
ColorTransform add(double a, double r, double g, double b) { return ColorTransform(1, 1, 1, a, r, g, b, 0); }

}  // namespace

// The boss number equals the row's index, but the blocks are not in order and may repeat: block 58
// has six rows, so don't stop at the first match. With scale 2.5 and ring factor 0.75, a picture
// 100 wide is drawn 250 wide with a ring of 187.5.
const std::vector<BossMarkRow>& bossMarkRows() {
  static const std::vector<BossMarkRow> rows = {
      {1, 0, "ene1_ba", 800, 200, 2.5, 0.75, std::nullopt},
      {3, 1, "ene3_ba", 1326, 1410, 0.75, 0.75, std::nullopt},
      {5, 2, "ene5_ba", 818, 640, 0.8, 0.6, std::nullopt},
      {6, 3, "ene6_ba", 816, 200, 1, 0.75, std::nullopt},
      {9, 4, "ene9_ba", 440, 880, 1.8, 0.75, std::nullopt},
      {9, 5, "ene9_bb", 1280, 1000, 1.8, 0.75, std::nullopt},
      {10, 6, "ene10_ba", 790, 260, 1.8, 0.75, std::nullopt},
      {11, 7, "ene11_ba", 150, 500, 1.8, 0.75, std::nullopt},
      {15, 8, "ene15_ba", 835, 920, 1.15, 0.75, std::nullopt},
      {35, 9, "ene17_ba", 400, 400, 1.2, 0.75, std::nullopt},
      {20, 10, "ene17_bb", 550, 550, 1.8, 0.75, std::nullopt},
      {40, 11, "ene17_bc", 250, 550, 1.8, 0.75, std::nullopt},
      {56, 12, "ene56_ba", 400, 2060, 1.2, 0.75, std::nullopt},
      {57, 13, "ene57_ba", 800, 900, 1, 0.75, std::nullopt},
      {58, 14, "ene58_ba", 800, 1300, 2, 2, rgb(0.25, 0.5, 1)},
      {58, 15, "ene58_bb", 1350, 760, 2, 2, rgb(1, 0.2, 0.3)},
      {58, 16, "ene58_bc", 215, 850, 2, 2, rgb(0.25, 1, 0.3)},
      {58, 17, "ene58_bd", 1180, 220, 2, 2, rgb(0.35, 0.9, 1)},
      {58, 18, "ene58_be", 355, 250, 2, 2, rgb(1, 0.95, 0.25)},
      {58, 19, "ene58_bf", 800, 800, 2, 2.5, std::nullopt},
      {59, 20, "ene59_ba", 430, 450, 1.25, 0.75, std::nullopt},
      {65, 21, "ene63_bb", 540, 700, 0.9, 0.75, std::nullopt},
      {66, 22, "ene64_ba", 200, 520, 0.9, 0.75, std::nullopt},
      {66, 23, "ene64_bb", 550, 150, 0.9, 0.75, std::nullopt},
      {63, 24, "ene63_ba", 150, 360, 1, 0.75, std::nullopt},
  };
  return rows;
}

const FogRow* fogRow(int32_t num) {
  static const std::vector<FogRow> rows = [] {
    // 69 rows let the block number be the index, with slot 0 unused. Blocks not assigned below
    // keep this single white layer at half opacity.
    std::vector<FogRow> r(69, FogRow{3, add(0.5, 255, 255, 255), std::nullopt, 2, 2});
    // Here kinds 4, 5 and 10 have two tints, 1, 3 and 11 only the first, and 2 none, so test a
    // tint before using it.
    r[1] = {2, std::nullopt, std::nullopt, 2, 2};
    r[2] = {4, add(0.6, 255, 255, 255), add(0.4, 200, 230, 255), 2, 3};
    r[3] = {1, ColorTransform(1, 1, 1, 0.7), std::nullopt, 2, 2};
    r[4] = {4, add(0.6, 30, 30, 30), add(0.4, 90, 50, 10), 2, 2};
    r[5] = {4, add(0.4, 255, 255, 255), add(0.22, 40, 20, 50), 2, 2};
    r[6] = {4, add(0.5, 80, 80, 80), add(0.3, 70, 40, 100), 2, 2};
    r[7] = {4, add(0.9, 40, 40, 40), add(0.6, 70, 30, 50), 3, 4};
    r[8] = {4, add(0.8, 90, 90, 90), add(0.6, 90, 30, 60), 2, 2};
    r[9] = {4, add(0.4, 255, 255, 255), add(0.4, 120, 0, 0), 3, 2};
    r[10] = {5, add(0.55, 255, 255, 255), add(0.7, 80, 80, 0), 7, 2};
    r[11] = {4, add(0.22, 255, 255, 255), add(0.15, 0, 200, 255), 2, 2};
    r[12] = {3, add(0.5, 255, 255, 255), std::nullopt, 2, 2};
    r[13] = {10, add(0.3, 222, 222, 222), add(0.15, 0, 200, 255), 2, 2};
    r[14] = {10, add(0.3, 70, 70, 70), add(0.15, 80, 20, 50), 2, 2};
    r[15] = {3, add(0.8, 60, 60, 90), std::nullopt, 2, 2};
    r[16] = {3, add(0.8, 50, 48, 80), std::nullopt, 2, 2};
    // 17 to 55 keep the default row.
    r[56] = {4, add(0.4, 150, 120, 140), add(0.4, 120, 60, 60), 3, 2};
    // The one negative speed in the table; speeds must stay signed.
    r[57] = {10, add(0.5, 120, 120, 120), add(0.7, 60, 60, 60), -1, 1};
    r[58] = {11, ColorTransform(0.65, 0.75, 1, 0.7), std::nullopt, 2, 2};
    r[59] = {3, add(0.8, 30, 20, 70), std::nullopt, 2, 2};
    r[60] = {4, add(0.6, 30, 30, 30), add(0.4, 90, 50, 10), 2, 2};
    r[61] = {5, add(0.8, 255, 255, 255), add(0.7, 80, 80, 0), 2, 2};
    // Same as block 61 except for speed1, which is 3 here and 4 for the last two blocks.
    for (int n = 62; n <= 66; ++n) r[n] = {5, add(0.8, 255, 255, 255), add(0.7, 80, 80, 0), 3, 2};
    for (int n = 67; n <= 68; ++n) r[n] = {5, add(0.8, 255, 255, 255), add(0.7, 80, 80, 0), 4, 2};
    return r;
  }();
  if (num < 1 || num > 68) return nullptr;
  return &rows[num];
}

}  // namespace zen
