// The armours in shop order, variants right after their base armour. t1 is flat DEF,
// t2 DEF percent.
#include "catalog/ItemData_rows.h"

namespace zen::item_rows {

namespace {

// Position and id are different things: ItemData pushes the rows in this order, while listnum
// carries the id. Id 22, for example, stands at index 6, right after its base armour, id 5. The
// ids 0 to 33 each occur once, so a new row needs an unused id but may be placed anywhere in the
// order. The +1 variants and id 29 have hard set to 1, the others 0. As an example, id 22 reads as
// icon column 6, row 2, price 4000000, 2000 flat DEF and 200 percent DEF.
const ItemRow kRows[] = {
    // id, Japanese name, English name, icon cell x, y, price, t1, t2, hard
    {0, "レザーアーマー", "Leather Armor", 0, 0, 0, 5, 0, 0},
    {1, "アイアンアーマー", "Iron Armor", 1, 0, 1000, 40, 10, 0},
    {2, "ブロンズアーマー", "Bronze Armor", 2, 0, 8000, 200, 25, 0},
    {3, "スチールアーマー", "Steel Armor", 3, 0, 22000, 550, 40, 0},
    {4, "スケイルアーマー", "Scale Armor", 5, 0, 64000, 880, 45, 0},
    {5, "スパイクアーマー", "Spike Armor", 6, 0, 130000, 920, 60, 0},
    {22, "スパイクアーマー+1", "Spike Armor+1", 6, 2, 4000000, 2000, 200, 1},
    {6, "術師の鎧", "Magic Armor", 5, 1, 0, 5, 180, 0},
    {23, "術師の鎧+1", "Magic Armor+1", 5, 2, 0, 100, 260, 1},
    {7, "フルプレート", "Full Plate Armor", 6, 1, 230000, 700, 110, 0},
    {8, "シルバーアーマー", "Silver Armor", 7, 0, 480000, 700, 150, 0},
    {9, "武者鎧", "Samurai Armor", 8, 0, 600000, 1400, 140, 0},
    {33, "武者鎧+1", "Samurai Armor+1", 9, 1, 14000000, 45000, 220, 1},
    {10, "デビルアーマー", "Dark Armor", 9, 0, 0, 800, 135, 0},
    {11, "レアアーマー", "Rare Armor", 10, 0, 0, 50, 220, 0},
    {12, "ナイトアーマー", "Knight Armor", 11, 0, 800000, 800, 180, 0},
    {32, "ナイトアーマー+1", "Knight Armor+1", 11, 1, 0, 5000, 270, 1},
    {17, "ハーフアーマー", "Half Plate Armor", 0, 1, 0, 5000, 160, 0},
    {31, "ハーフアーマー+1", "Half Plate Armor+1", 0, 2, 0, 80000, 250, 1},
    {13, "ハードアーマー", "Hard Armor", 12, 0, 0, 3500, 130, 0},
    {14, "ゴールドアーマー", "Gold Armor", 14, 0, 0, 2500, 220, 0},
    {18, "光鎧", "Light Armor", 2, 1, 0, 0, 240, 0},
    {24, "光鎧+1", "Light Armor+1", 2, 2, 0, 0, 350, 1},
    {19, "クリスタルマント", "Crystal Cape", 3, 1, 0, 7000, 190, 0},
    {30, "クリスタルマント+1", "Crystal Cape+1", 3, 2, 0, 16000, 320, 1},
    {20, "四神・緑鎧", "Four gods/Green Armor", 7, 1, 0, 12000, 225, 0},
    {25, "四神・緑鎧+1", "Four gods/Green Armor+1", 7, 2, 0, 20000, 340, 1},
    {21, "四神・黄鎧", "Four gods/Yellow Armor", 8, 1, 0, 75000, 120, 0},
    {26, "四神・黄鎧+1", "Four gods/Yellow Armor+1", 8, 2, 0, 300000, 200, 1},
    {15, "魔鎧・メギンギョルズ", "Megin Gjord/Cursed Armor", 13, 0, 0, 1800, 200, 0},
    {27, "魔鎧・メギンギョルズ+1", "Megin Gjord/Cursed Armor+1", 13, 1, 0, 10000, 310, 1},
    {16, "聖鎧・イージス", "Aegis/Holy Armor", 15, 0, 0, 5000, 230, 0},
    {28, "聖鎧・イージス+1", "Aegis/Holy Armor+1", 15, 1, 0, 80000, 420, 1},
    {29, "インフィニティアーマ", "Infinity Armor", 15, 0, 0, 0, 0, 1},
};

}  // namespace

// The span points at the static array without copying it, so it stays valid for the whole run, and
// its length follows the table when rows are added.
std::span<const ItemRow> armours() { return kRows; }

}  // namespace zen::item_rows
