/*
 * Prepares the numbers and pictures a battle starts from, and places its hit and combo numbers.
 * eneDataLoad copies the player's stats, settles on a new or a saved encounter and asks the
 * catalogue for the enemy, which comes back through eneLoad. eneLoad scales that row and rolls the
 * drop from the stats and encounter fields already stored, so those must be set before the
 * catalogue is asked. A saved encounter that cannot be used is marked in savedStateBad instead of
 * stopping the load.
 */
#include "battle/BattleVar.h"

#include <algorithm>
#include <string>

#include "assets/AssetRegistry.h"
#include "battle/BattleChances.h"
#include "battle/BattleSavedState.h"
#include "battle/BattleTiming.h"
#include "battle/EfSp.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/store/KeyValueStore.h"
#include "toolkit/Tool_BitD.h"

namespace zen {
namespace {

struct SheetCut {
  const char* name;
  // The frame count may be below columns * rows: ef_Skougeki2 has 5 * 3 = 15 cells and uses 13.
  int32_t columns, rows, frames;
};
// The player's sheets by index: 0-3 normal hits, 4 the heal, 5-10 critical levels 0-5.
constexpr SheetCut kMySheets[BattleVar::kPlayerEffectSheets] = {
    {"ef_kougeki1", 9, 1, 9},   {"ef_kougeki2", 9, 1, 9},   {"ef_kougeki3", 9, 1, 9},   {"ef_kougeki4", 9, 1, 9},
    {"ef_kaihuku", 12, 1, 12},  {"ef_Skougeki1", 5, 3, 14}, {"ef_Skougeki2", 5, 3, 13}, {"ef_Skougeki3", 5, 6, 29},
    {"ef_Skougeki4", 5, 6, 27}, {"ef_Skougeki5", 5, 6, 27}, {"ef_Skougeki6", 5, 6, 25}};
constexpr SheetCut kEneSheet{"ef_Enekougeki1", 7, 1, 7};

std::vector<std::shared_ptr<BitmapData>> cutSheet(const SheetCut& c, const Image& img) {
  const BitmapData sheet(img);
  return Tool_BitD::BitDVWHkazuExport(sheet, c.columns, c.rows, c.frames);
}

std::vector<std::shared_ptr<BitmapData>> cutSheet(const SheetCut& c) {
  auto img = AssetRegistry::instance().sharedPicture(c.name);
  return img ? cutSheet(c, *img) : std::vector<std::shared_ptr<BitmapData>>{};
}

// The player's frames are cut once a process and shared by every battle, which only shows
// them; their sheets (as many pixels again) are not kept once cut. The sheets are cut in
// order, up to a given one (all by default), so that the cutting can be spread over frames.
const std::vector<std::vector<std::shared_ptr<BitmapData>>>& playerEffectFrames(
    std::size_t upTo = std::size(kMySheets)) {
  static std::vector<std::vector<std::shared_ptr<BitmapData>>> frames;
  // The list's size doubles as the progress mark: a call with 3 cuts sheets 0 to 2, and a later
  // call for all goes on from 3.
  for (std::size_t i = frames.size(); i < std::min(upTo, std::size(kMySheets)); ++i) {
    const auto& c = kMySheets[i];
    auto img = AssetRegistry::instance().pictureOnce(c.name);
    // A missing picture still takes its place as an empty list. Otherwise the later sheets would
    // move down an index, and the size would no longer tell which sheet is next.
    frames.push_back(img ? cutSheet(c, *img) : std::vector<std::shared_ptr<BitmapData>>{});
  }
  return frames;
}

bool knownBoss(int32_t BossSyu, int32_t hardmode) {
  // -1 stands for no boss and passes; other negative values fail before the catalogue is asked.
  return BossSyu == -1 || (BossSyu >= 0 && EneData::bossRow(BossSyu, hardmode) != nullptr);
}

}  // namespace

BattleVar::BattleVar(Game* g) : ga(g), enedata(std::make_unique<EneData>(this)) {
  efSp = ga->efSp;
  if (ga->gdata) SBitDV = ga->gdata->SBitDV;
  critical = AssetRegistry::instance().clip("criticalmc");
  if (critical) {
    critical->setX(320);
    critical->setY(300);
    // Frame 1 is the resting frame; DamegeMcFunc plays the flash from frame 2.
    critical->gotoAndStop(1);
    critical->setMouseEnabled(false);
    addChild(critical);
  }
  MyefBitLoad();
}

BattleVar::~BattleVar() = default;

std::vector<std::string> BattleVar::effectSheetNames() {
  std::vector<std::string> names;
  // kPlayerEffectSheets must match the table's length. Too small does not compile; too large
  // leaves entries with a null name, from which no string may be built.
  for (const auto& c : kMySheets) names.emplace_back(c.name);
  names.emplace_back(kEneSheet.name);
  return names;
}

void BattleVar::cutPlayerEffects(std::size_t sheets) { playerEffectFrames(sheets); }

// Cuts whatever start-up has not cut yet, then copies the lists of pointers; the pixels themselves
// stay shared.
void BattleVar::MyefBitLoad() { MyefBitDV = playerEffectFrames(); }

void BattleVar::myStatusSet() {
  const auto& d = *ga->gdata;
  myhp = myhpm = toInt(double(d.hp) + d.ehp);
  myatk = toInt(double(d.atk) + d.eatk);
  mydef = toInt(double(d.def) + d.edef);
  myspeed = toInt(double(d.speed) + d.espeed);
  myluk = toInt(double(d.luk) + d.eluk);
}

void BattleVar::eneDataLoad(int32_t tBounasSyu, int32_t tmap, int32_t tlv, int32_t SaveSyu, int32_t tBossSyu) {
  BounasSyu = tBounasSyu;
  map = tmap;
  lv = tlv;
  savedStateBad = false;
  // Has to come before eneload: eneLoad takes myspeed and myluk into the combo, critical, drop and
  // gold chances.
  myStatusSet();
  if (ga->gdata && !ga->gdata->SBitDV.empty()) SBitDV = ga->gdata->SBitDV;
  auto& so = *ga->sodata->so;
  const int32_t hardmode = ga->gdata->hardmode;
  int32_t row = -1;
  if (SaveSyu == 0) {
    row = so.getInt("Battle_eneSyu").value_or(-1);
    tBossSyu = so.getInt("Battle_BossSyu").value_or(-1);
    // The bonus the battle began with, not the one the zone holds now (its last charge may
    // have gone with this very battle).
    if (auto k = so.getInt("Battle_BounasSyu")) BounasSyu = *k;
    if (!battle::savedEncounterUsable(tBossSyu, knownBoss(tBossSyu, hardmode), row, BounasSyu)) {
      Trace::line("Battle: saved enemy unusable (BossSyu " + std::to_string(tBossSyu) + ", eneSyu " +
                  std::to_string(row) + ", BounasSyu " + std::to_string(BounasSyu) + ")");
      // The load still goes on, with the same -1 boss and -1 row that a new ordinary battle
      // passes, while the flag records that the saved fight is lost.
      savedStateBad = true;
      tBossSyu = -1;
      row = -1;
    }
  }
  BossSyu = tBossSyu;
  eneLoaded = false;
  eneSyu = enedata->eneload(ga, BossSyu, map, lv, row);
  // A row that comes back different means the saved one was not accepted: saved 4 and returned 2
  // sets the flag. Bosses are left out because they have no row in the zone's list.
  if (SaveSyu == 0 && !savedStateBad && BossSyu == -1 && eneSyu != row) {
    Trace::line("Battle: saved enemy row " + std::to_string(row) + " is not in the zone's list");
    savedStateBad = true;
  }
  // Stored only for a new battle and only after the pick, so that resuming finds the row actually
  // chosen. A resumed battle leaves the stored values as they are.
  if (SaveSyu == 1) {
    so.set("Battle_eneSyu", eneSyu);
    so.set("Battle_BossSyu", BossSyu);
    so.set("Battle_BounasSyu", BounasSyu);
    ga->sodata->flush();
  }
  if (!eneBitD) Trace::line("eneBitD:Null");
}

void BattleVar::eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP,
                        int32_t G, std::vector<int32_t> Skill, std::optional<EneDrop> Item1,
                        std::optional<EneDrop> Item2, std::optional<EneDrop> Item3,
                        std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
                        std::optional<EneDrop> Item3Hard) {
  if (enedata->tekiseiLvBai == -1)
    Trace::line("Error:tekiseiLvBai map:" + std::to_string(map) + " lv:" + std::to_string(lv));
  eneBitD = std::move(BitD);
  eneBitDbairitu = bairitu;
  const auto& d = *ga->gdata;
  const bool hard = d.hardmode == 1;
  const auto tables = battle::dropTables(hard, {Item1, Item2, Item3}, {Item1Hard, Item2Hard, Item3Hard});
  battle::EnemyIn in;
  in.HP = HP;
  in.ATK = ATK;
  in.G = G;
  in.pEXP = pEXP;
  in.tekiseiLvBai = enedata->tekiseiLvBai;
  // Without a stage map the suitable level is 0, and the experience for one level is looked up
  // with that 0.
  in.suitableLv = ga->stagemap ? ga->stagemap->suitableLevel(map, lv) : 0;
  in.oneLevelExp = ga->OneExpTableFunc(in.suitableLv);
  in.hard = hard;
  in.BossSyu = BossSyu;
  in.tables = battle::tableCount(tables);
  in.speed = myspeed;
  in.luck = myluk;
  in.speedShare = d.speedwariai;
  in.luckShare = d.lukwariai;
  in.expbairitu = d.expbairitu;
  in.renzokuPlus = d.renzokuPlusKakuritu;
  in.crihPlus = d.crihPlusKakuritu;
  in.BounasSyu = BounasSyu;
  const battle::EnemyOut o = battle::scaleEnemy(in);
  enehp = o.enehp;
  enehpm = o.enehpm;
  eneatk = o.eneatk;
  g = o.g;
  exp = o.exp;
  enePoint = o.enePoint;
  renzoKukakuritu = o.chances.combo;
  criKakuritu = o.chances.critical;
  itemKakuritu = o.chances.drop;
  gUpBairitu = o.chances.gold;
  eneSkill = std::move(Skill);
  // The drop is settled as the battle loads, not at the win; winSetUp only shows what is held in
  // getItemSyu and getItemlistnum. The roll can ask how many of an item are owned, with -1 for one
  // that does not exist.
  const auto drop = battle::dropRoll(
      tables, itemKakuritu, [this](int32_t k, int32_t id) { return ownedCount(k, id); }, [] { return Random::next(); });
  getItemSyu = drop.kind;
  getItemlistnum = drop.id;
  EneefBitDV = {cutSheet(kEneSheet)};
  eneLoaded = true;
}

void BattleVar::eneDataUnLoad() {
  // Only the enemy's pictures are released. The player's frames stay, as other battles use the
  // same ones.
  if (eneBit) eneBit->setBitmapData(nullptr);
  eneBitD.reset();
  EneefBitDV.clear();
}

int32_t BattleVar::ownedCount(int32_t kind, int32_t id) const {
  const auto& d = *ga->gdata;
  const std::vector<int32_t>* v = kind == 0 ? &d.ItemBUKIKazu : kind == 1 ? &d.ItemBOUGUKazu : kind == 2 ? &d.ItemAKUSEKazu : nullptr;
  // -1 is kept apart from 0, which means the item exists but none is owned; itemExists relies on
  // that difference. An unknown kind has no list and also ends here.
  if (!v || id < 0 || id >= int32_t(v->size())) return -1;
  return (*v)[id];
}

bool BattleVar::itemExists(int32_t kind, int32_t id) const { return ownedCount(kind, id) >= 0; }

void BattleVar::DamegeMcFunc(int32_t dame, bool crih, int32_t x, int32_t y) {
  // The width as displayed, after scaling; with no enemy picture it is 0 and the number scatters
  // over a narrower span.
  const double W = eneBitD ? eneBitD->width() * eneBitDbairitu : 0;
  const int32_t nx = battle::damageNumberX(x, W, Random::next());
  if (crih) {
    efSp->CriticalDamageTextSet(dame, nx, battle::damageNumberY(y, true, Random::next()));
    if (critical) {
      // Moved to the last child index so that the flash is drawn over everything added to the
      // battle since the constructor.
      setChildIndex(critical.get(), numChildren() - 1);
      critical->setVisible(true);
      critical->gotoAndPlay(2);
    }
  } else {
    efSp->DamageTextSet(dame, nx, battle::damageNumberY(y, false, Random::next()));
  }
}

void BattleVar::renzokuFunc() {
  const double H = eneBitD ? eneBitD->height() * eneBitDbairitu : 0;
  const int32_t x = battle::comboNumberX(Random::next());
  // Without an enemy bitmap the height falls back to 300, the line on which the enemy rests by
  // default.
  const int32_t y = battle::comboNumberY(eneBit ? eneBit->y() : 300, H, Random::next());
  efSp->ComboTextSet(renzokukaisu, x, y);
}

}  // namespace zen
