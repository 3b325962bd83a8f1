/*
 * Keeps one run's state between the save store and play. Construction sizes the vectors from the
 * item catalogue and then loads the store over them; NewGame replaces that state with a fresh run,
 * and lvupFunc moves it up a level. EqStUpdate turns the base stats, the equipment and the hero's
 * KP values into the derived fields, which are not stored, so it has to run again after one of its
 * inputs changes. SBitLoad_KrakutaPower supplies those KP values and must come before the
 * EqStUpdate that is to use them.
 */
#include "core/GData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameSaveData.h"
#include "core/GameVar.h"
#include "core/SaveFields.h"
#include "core/ScoreCheck.h"
#include "core/SoData.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/BitmapData.h"

namespace zen {

// Enough for the cheapest weapon on sale, so the first visit to the menu offers a choice.
int32_t GData::StartG = 300;
int32_t GData::StartStPt = 0;

namespace {

constexpr int32_t kEquipPlaces = 10;
constexpr int32_t kHeroes = 16;

// NewGame, loadedRunLevel and lvC2Check share this one conversion, because the check compares
// doubles exactly and a second formula could differ in the last bit.
double lvC2Of(int32_t lv) { return ScoreCheck::shadowLevel(lv); }

// Matches on listnum, not on position, so the order of the catalogue does not matter. An empty
// place (-2) or an unknown id gives null, and the pointer holds only while the list is unchanged.
const Item* findRow(const std::vector<Item>& list, int32_t listnum) {
  for (const auto& it : list)
    if (it.listnum == listnum) return &it;
  return nullptr;
}

}  // namespace

// The owned counts get one entry per catalogue row, so the item lists have to be filled first;
// Game does that in load2, before load3 builds this object. The two loads come last so that stored
// values replace the defaults set here.
GData::GData(GameVar* ga) : ga(ga), sodata_(ga->sodata) {
  ItemEquip.assign(kEquipPlaces, -2);
  for (auto* s : {&ItemEquipSet1, &ItemEquipSet2, &ItemEquipSet3, &ItemEquipSet4, &ItemEquipSet5})
    *s = GameSaveData::StarterEquip;
  ItemBUKIKazu.assign(ga->ItemuBUKI.size(), 0);
  ItemBOUGUKazu.assign(ga->ItemuBOUGU.size(), 0);
  ItemAKUSEKazu.assign(ga->ItemuAKUSE.size(), 0);
  bossHanteiV.assign(128, 0);
  SBitDV.assign(10, {});
  for (int32_t r = 0; r < 10; ++r) SBitDV[r].assign(r < 9 ? 3 : 1, nullptr);
  sodataFunc_MapCH(0);
  sodataFunc_Status(0);
}

// The store was handed this object's vectors with this as their owner, so it has to let go of them
// before the members are destroyed.
GData::~GData() {
  if (sodata_) sodata_->releaseVectors(this);
}

// The key tables below serve loading and storing alike, so a field added to one of them is both
// read and written under the same key.
void GData::sodataFunc_Status(int32_t syu) {
  auto& so = *sodata_->so;
  using F = SaveFields;
  struct IntKey { const char* key; int32_t* field; };
  const IntKey stats[] = {{"hp", &hp},     {"atk", &atk},   {"def", &def},           {"speed", &speed},
                          {"luk", &luk},   {"stPt", &stPt}, {"tukattastpt", &tukattastpt},
                          {"deadcount", &deadcount}, {"g", &g}, {"sumg", &sumg}};
  const IntKey counters[] = {{"nokoriBattleTimes", &nokoriBattleTimes}, {"BattleTimes", &BattleTimes},
                             {"oneBounas1_usecount", &oneBounas1_usecount},
                             {"oneBounas2_usecount", &oneBounas2_usecount}};
  struct VecKey { const char* key; std::vector<int32_t>* field; };
  const VecKey counts[] = {{"ItemBUKIKazu", &ItemBUKIKazu}, {"ItemBOUGUKazu", &ItemBOUGUKazu},
                           {"ItemAKUSEKazu", &ItemAKUSEKazu}};
  const VecKey sets[] = {{"ItemEquipSet1", &ItemEquipSet1}, {"ItemEquipSet2", &ItemEquipSet2},
                         {"ItemEquipSet3", &ItemEquipSet3}, {"ItemEquipSet4", &ItemEquipSet4},
                         {"ItemEquipSet5", &ItemEquipSet5}};

  // The order of loading matters: hardmode decides the level cap, gameon decides whether the level
  // is repaired, and the owned counts give fitEquipment its item ranges.
  if (syu == 0) {
    startGameVersion = F::loadText(so, "startGameVersion");
    gameon = F::loadBool(so, "gameon");
    hardmode = F::loadIntIn(so, "hardmode", 0, 1);
    // The upper bound is one past the hard cap because lvupFunc still raises a run that stands
    // exactly on its cap. A normal run stored at 700000 is cut to 600001 below, while 50000002 is
    // out of range and loads as 0.
    lv = F::loadIntIn(so, "lv", 0, MaxLvHard + 1);
    // A normal run's climb ends one level past its cap.
    if (hardmode == 0 && lv > MaxLvNormal + 1) lv = MaxLvNormal + 1;
    lvC2 = F::loadNumber(so, "lvC2");
    for (const auto& s : stats) *s.field = F::loadInt(so, s.key);
    exp = F::loadNumber(so, "exp");
    if (gameon) {
      // A run with no experience as a number would never level up again.
      if (!std::isfinite(exp)) exp = 0;
      const RunLevel r = loadedRunLevel(gameon, lv, lvC2, exp);
      lv = r.lv;
      lvC2 = r.lvC2;
      exp = r.exp;
    }
    // onenextexp is not stored, so it is worked out here, once the level has its final value.
    lvUpdata();
    for (const auto& c : counters) *c.field = F::loadInt(so, c.key);
    ItemEquipSetLockOkNum = F::loadIntIn(so, "ItemEquipSetLockOkNum", 0, 4);
    ItemEquipSetNum = F::loadIntIn(so, "ItemEquipSetNum", 0, 4);
    for (const auto& c : counts) {
      SoData::soDataLoad_VecterInt(so.getIntVector(c.key), *c.field, 0);
      F::fitVector(c.key, *c.field);
    }
    const auto equip = so.getIntVector("ItemEquip");
    SoData::soDataLoad_VecterInt(equip, ItemEquip, -2);
    // A save without equipment loads ten -2, as a store without a run has it.
    if (equip) fitEquipment("ItemEquip", ItemEquip);
    for (const auto& s : sets) {
      SoData::soDataLoad_VecterInt2(so.getIntVector(s.key), *s.field, GameSaveData::StarterEquip);
      fitEquipment(s.key, *s.field);
    }
    SoData::soDataLoad_VecterInt(so.getIntVector("bossHanteiV"), bossHanteiV, 0);
    F::fitVector("bossHanteiV", bossHanteiV);
    heronum = F::loadIntIn(so, "heronum", 0, kHeroes - 1);
  } else if (syu == 1 || syu == 2) {
    F::storeText(so, "startGameVersion", startGameVersion);
    so.set("gameon", gameon);
    so.set("hardmode", hardmode);
    so.set("lv", lv);
    so.set("lvC2", lvC2);
    for (const auto& s : stats) so.set(s.key, *s.field);
    so.set("exp", exp);
    for (const auto& c : counters) so.set(c.key, *c.field);
    so.set("ItemEquipSetLockOkNum", ItemEquipSetLockOkNum);
    so.set("ItemEquipSetNum", ItemEquipSetNum);
    for (const auto& c : counts) sodata_->storeVector(c.key, *c.field, this);
    sodata_->storeVector("ItemEquip", ItemEquip, this);
    for (const auto& s : sets) sodata_->storeVector(s.key, *s.field, this);
    sodata_->storeVector("bossHanteiV", bossHanteiV, this);
    so.set("heronum", heronum);
    if (syu == 1) sodata_->flush();
  }
}

// The lengths of the count vectors stand for the number of items of each kind, so they must be
// loaded and fitted before equipment is checked against them.
void GData::fitEquipment(const std::string& key, std::vector<int32_t>& v) const {
  SaveFields::fitEquipment(key, v, int32_t(ItemBUKIKazu.size()), int32_t(ItemBOUGUKazu.size()),
                           int32_t(ItemAKUSEKazu.size()));
}

void GData::sodataFunc_MapCH(int32_t syu) {
  if (syu == 0) {
    ZoneBonusMemory::sodataFunc_MapCH(0, *sodata_->so);
  } else if (syu == 1) {
    sodata_->storeVector("BonasDataMapNum", BonasDataMapNum, this);
    sodata_->storeVector("StageLvBonasData1", StageLvBonasData1, this);
    sodata_->storeVector("StageLvBonasData2", StageLvBonasData2, this);
    sodata_->storeVector("StageLvBonasData3", StageLvBonasData3, this);
    sodata_->flush();
  }
}

// Sets up the whole run in memory and ends with EqStUpdate; nothing is written to the store here.
// Any nonzero argument means hard mode.
void GData::NewGame(int32_t thardmode) {
  hardmode = thardmode == 0 ? 0 : 1;
  GameSaveData* rec = ga->gamesavedata.get();
  if (hardmode == 1 && rec) {
    // The time is stamped only when the count leaves zero, so further hard runs keep the first
    // time until the count is zero again.
    if (rec->hardlefttimes == 0) rec->hardtime = Clock::nowMs();
    rec->hardlefttimes += 1;
  }
  gameon = true;
  lv = 1;
  lvC2 = lvC2Of(lv);
  hp = 100;
  atk = 10;
  def = 10;
  speed = 5;
  luk = 1;
  stPt = StartStPt;
  tukattastpt = 0;
  deadcount = 0;
  g = StartG;
  sumg = StartG;
  exp = 0;
  lvUpdata();
  nokoriBattleTimes = 0;
  BattleTimes = 0;
  oneBounas1_usecount = 0;
  oneBounas2_usecount = 0;
  startGameVersion = ga->appVar;

  // Without an earlier game over the run begins with the starter equipment and one each of the
  // first weapon and armour; otherwise equipment, counts and sets carry over from the record.
  if (!rec || rec->gameovercount == 0) {
    ItemEquip = GameSaveData::StarterEquip;
    std::fill(ItemBUKIKazu.begin(), ItemBUKIKazu.end(), 0);
    std::fill(ItemBOUGUKazu.begin(), ItemBOUGUKazu.end(), 0);
    std::fill(ItemAKUSEKazu.begin(), ItemAKUSEKazu.end(), 0);
    if (!ItemBUKIKazu.empty()) ItemBUKIKazu[0] = 1;
    if (!ItemBOUGUKazu.empty()) ItemBOUGUKazu[0] = 1;
    ItemEquipSetNum = 0;
    ItemEquipSetLockOkNum = 0;
    for (auto* s : {&ItemEquipSet1, &ItemEquipSet2, &ItemEquipSet3, &ItemEquipSet4, &ItemEquipSet5})
      *s = ItemEquip;
  } else {
    // Element by element: the vectors stay the ones the store refers to, at their own lengths.
    const auto copyInto = [](std::vector<int32_t>& to, const std::vector<int32_t>& from) {
      // A longer record is cut and a shorter one is filled up with 0: with 12 items in the
      // catalogue and 10 in the record, the last two count as not owned.
      for (std::size_t i = 0; i < to.size(); ++i) to[i] = i < from.size() ? from[i] : 0;
    };
    copyInto(ItemEquip, rec->gameItemEquip);
    copyInto(ItemBUKIKazu, rec->gameItemBUKIKazu);
    copyInto(ItemBOUGUKazu, rec->gameItemBOUGUKazu);
    copyInto(ItemAKUSEKazu, rec->gameItemAKUSEKazu);
    ItemEquipSetLockOkNum = rec->gameItemEquipSetLockOkNum;
    ItemEquipSetNum = rec->gameItemEquipSetNum;
    copyInto(ItemEquipSet1, rec->gameItemEquipSet1);
    copyInto(ItemEquipSet2, rec->gameItemEquipSet2);
    copyInto(ItemEquipSet3, rec->gameItemEquipSet3);
    copyInto(ItemEquipSet4, rec->gameItemEquipSet4);
    copyInto(ItemEquipSet5, rec->gameItemEquipSet5);
  }
  std::fill(bossHanteiV.begin(), bossHanteiV.end(), 0);
  // Comes last because it reads hardmode, the base stats and ItemEquip, and also copies ItemEquip
  // into the selected set.
  EqStUpdate();
}

void GData::EndGame() { gameon = false; }

// The test is on the level before the rise, so a normal run at 600000 still reaches 600001 and
// then stops. Each level gives 4 points plus the 0, 1 or 2 that EqStUpdate left in GetPlusStPt.
// Experience is left to the caller.
void GData::lvupFunc() {
  const int32_t cap = hardmode == 1 ? MaxLvHard : MaxLvNormal;
  if (lv > cap) return;
  addSaturating(stPt, 4 + GetPlusStPt);
  lv += 1;
  // Adds one level's step instead of recomputing from lv, so a shadow level that disagreed before
  // still disagrees afterwards and lvC2Check keeps failing.
  lvC2 += ScoreCheck::shadowLevel(1) - ScoreCheck::shadowLevel(0);
  lvUpdata();
}

void GData::lvUpdata() { onenextexp = ga->OneExpTableFunc(lv); }

// The level is tested first, since a lost level makes the shadow level and experience meaningless:
// level 0 with 500 experience becomes level 1 with 0, whereas level 40 with a NaN shadow level
// keeps both its level and its experience.
GData::RunLevel GData::loadedRunLevel(bool gameon, int32_t lv, double lvC2, double exp) {
  if (!gameon) return {lv, lvC2, exp};
  if (lv < 1) return {1, lvC2Of(1), 0};
  if (!std::isfinite(lvC2)) return {lv, lvC2Of(lv), exp};
  return {lv, lvC2, exp};
}

bool GData::lvC2Check() const { return lvC2 == lvC2Of(lv); }

std::vector<int32_t>* GData::activeSet() {
  switch (ItemEquipSetNum) {
    case 0: return &ItemEquipSet1;
    case 1: return &ItemEquipSet2;
    case 2: return &ItemEquipSet3;
    case 3: return &ItemEquipSet4;
    case 4: return &ItemEquipSet5;
    default: return nullptr;
  }
}

// Starts from neutral values each time, so repeated calls do not pile up bonuses. Weapon and
// armour set their parts, accessories and hero add to them, and the totals and shares are worked
// out last.
void GData::EqStUpdate() {
  ephp = epatk = epdef = epspeed = epluk = 0;
  ebhp = ebatk = ebdef = ebspeed = ebluk = 0;

  // Keeps the selected set equal to what is worn. The copy writes ItemEquip.size() entries, so a
  // set must be at least that long.
  if (auto* set = activeSet()) std::copy(ItemEquip.begin(), ItemEquip.end(), set->begin());

  if (const Item* w = findRow(ga->ItemuBUKI, ItemEquip[0])) {
    epatk = w->t1;
    ebatk = w->t2 * 0.01;
  }
  if (const Item* a = findRow(ga->ItemuBOUGU, ItemEquip[1])) {
    epdef = a->t1;
    ebdef = a->t2 * 0.01;
  }

  // Factors start at 1 and additions at 0, so a run without accessories plays unchanged.
  expbairitu = 1;
  GetPlusStPt = 0;
  crihPlusKakuritu = 0;
  crihplusdamage = 1;
  MoveSpeed = 10;
  MAXnokoriBattleTimes = hardmode == 1 ? 10 : 30;
  TimesDamageCrihOn = 0;
  renzokuPlusKakuritu = 0;
  DamegeKaihukuOn0 = false;
  DamegeKaihukuOn = false;
  SokusiKaihiKakuritu = 0;
  encountBairitu = 1;
  sokuencountOn = false;
  kyarakutaNouryokuUp = 0;

  const GameSaveData* rec = ga->gamesavedata.get();
  const int32_t gameovercount = rec ? rec->gameovercount : 0;
  // Places 0 and 1 are the weapon and armour handled above; accessories sit in 2 to 7. Negative
  // ids are empty places, and ids missing from the catalogue are skipped.
  for (int32_t slot = 2; slot <= 7; ++slot) {
    const int32_t id = ItemEquip[slot];
    if (id < 0) continue;
    const Item* acc = findRow(ga->ItemuAKUSE, id);
    if (!acc) continue;
    const int32_t v = acc->t2;
    // t1 selects the effect and t2 is its amount. Effects that add up stack across places; those
    // that assign do not.
    switch (acc->t1) {
      case 30: addSaturating(ephp, v); break;
      case 31: addSaturating(epatk, v); break;
      case 32: addSaturating(epdef, v); break;
      case 33: addSaturating(epspeed, v); break;
      case 34: addSaturating(epluk, v); break;
      case 35:
        // The product is taken as a double so that it cannot overflow before the saturating add.
        // With 12 game overs and an amount of 5, each of the five stats gains 60.
        for (int32_t* f : {&ephp, &epatk, &epdef, &epspeed, &epluk}) addSaturating(*f, double(gameovercount) * v);
        break;
      case 40:
        for (int32_t* f : {&ephp, &epatk, &epdef, &epspeed, &epluk}) addSaturating(*f, v);
        break;
      case 41:
        for (int32_t* f : {&epatk, &epdef, &epspeed}) addSaturating(*f, v);
        break;
      case 60: expbairitu += v / 100.0; break;
      // The stronger of 700 and 701 wins whatever their places, because 700 only fills in a zero.
      // The tests in 310 to 312 keep the highest grade in the same way.
      case 700: if (GetPlusStPt == 0) GetPlusStPt = 1; break;
      case 701: GetPlusStPt = 2; break;
      case 200: crihPlusKakuritu += 0.08; break;
      case 210: crihplusdamage += 0.2; break;
      case 312: TimesDamageCrihOn = 3; break;
      case 311: if (TimesDamageCrihOn <= 1) TimesDamageCrihOn = 2; break;
      case 310: if (TimesDamageCrihOn == 0) TimesDamageCrihOn = 1; break;
      case 250: renzokuPlusKakuritu = 0.09; break;
      case 1201: DamegeKaihukuOn0 = true; break;
      case 1200: DamegeKaihukuOn = true; break;
      case 1210: addSaturating(SokusiKaihiKakuritu, 1); break;
      case 1211: addSaturating(SokusiKaihiKakuritu, 10); break;
      // Six of these, one in each place, still leave about 0.1, so the factor stays above zero.
      case 10: encountBairitu -= 0.15; break;
      case 12: encountBairitu += 0.2; break;
      case 14: sokuencountOn = true; break;
      case 100: MoveSpeed += v / 100.0; break;
      case 500: addSaturating(MAXnokoriBattleTimes, v); break;
      case 820: kyarakutaNouryokuUp += v; break;
      default: break;
    }
  }

  const int32_t kyarakutalv = rec ? rec->kyarakutalv : 0;
  if (kyarakutalv != 0) {
    // Levels 2 and 3 give 5 * 0.25 + 0.75 = 2; an accessory bonus of 20 raises that to 2.4, and a
    // KPatk of 2 then adds 2 * 2.4 * 0.07 = 0.336 to ebatk.
    const double m = ((kyarakutalv + rec->getCurrentKyaraLv()) * 0.25 + 0.75) * (1 + kyarakutaNouryokuUp / 100);
    ebhp += KPhp * m * 0.06;
    ebatk += KPatk * m * 0.07;
    ebdef += KPdef * m * 0.07;
    ebspeed += KPspeed * m * 0.075;
    ebluk += KPluk * m * 0.08;
  }

  // Gives only the bonus on top of the base, with the rate applied to base and flat bonus
  // together: flat 20, base 100 and rate 0.1 give 20 + 12 = 32, for a total of 132.
  const auto part = [](int32_t ep, int32_t base, double eb) {
    return toInt(double(ep) + (double(ep) + base) * eb);
  };
  ehp = part(ephp, hp, ebhp);
  eatk = part(epatk, atk, ebatk);
  edef = part(epdef, def, ebdef);
  espeed = part(epspeed, speed, ebspeed);
  eluk = part(epluk, luk, ebluk);

  // The divisors weigh the stats against each other before the shares are taken. Totals of 100,
  // 30, 30, 20 and 10 become 20, 10, 10, 10 and 10, so speed and luck each have a share of 10/60.
  const double hpW = toInt((double(hp) + ehp) / 5);
  const double atkW = toInt((double(atk) + eatk) / 3);
  const double defW = toInt((double(def) + edef) / 3);
  const double speedW = toInt((double(speed) + espeed) / 2);
  const double lukW = toInt(double(luk) + eluk);
  const double sum = hpW + atkW + defW + speedW + lukW;
  // All-zero stats only occur before a run has its stats; no share then rather than NaN.
  speedwariai = sum != 0 ? speedW / sum : 0;
  lukwariai = sum != 0 ? lukW / sum : 0;
}

// Reads heronum (0 to 15) as a place in a 4 x 4 grid: the row leans from attack to defence, the
// column from speed to luck, and HP grows towards the centre. The five values always sum to 4;
// hero 6, at row 1 and column 2, gets attack 1, luck 1 and HP 2.
void GData::SBitLoad_KrakutaPower() {
  const int32_t r = heronum / 4;
  const int32_t k = heronum % 4;
  KPatk = r == 0 ? 2 : r == 1 ? 1 : 0;
  KPdef = r == 3 ? 2 : r == 2 ? 1 : 0;
  KPspeed = k == 0 ? 2 : k == 1 ? 1 : 0;
  KPluk = k == 3 ? 2 : k == 2 ? 1 : 0;
  const bool inner = (r == 1 || r == 2) && (k == 1 || k == 2);
  const bool corner = (r == 0 || r == 3) && (k == 0 || k == 3);
  KPhp = inner ? 2 : corner ? 0 : 1;

  // The sheets are read only between this call and tHeroBitDDel below. Each frame is a copy of its
  // pixels, so it does not depend on the sheets afterwards.
  ga->HeroBitDSet(heronum);
  constexpr int kCell = 32;
  const auto cut = [&](std::shared_ptr<BitmapData>& place, const std::shared_ptr<BitmapData>& sheet, int x, int y) {
    // The old frame's pixels are released at once, so a display still holding that bitmap needs
    // the new one from SBitDV. A missing sheet leaves a transparent frame, not a null entry.
    if (place) place->dispose();
    place = std::make_shared<BitmapData>(kCell, kCell, true, 0);
    if (sheet) place->copyPixels(*sheet, Rect{double(kCell * x), double(kCell * y), kCell, kCell}, Point{0, 0});
  };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) {
      cut(SBitDV[y][x], ga->tHeroBitD0, x, y);
      cut(SBitDV[4 + y][x], ga->tHeroBitD5, x, y);
    }
  for (int x = 0; x < 3; ++x) cut(SBitDV[8][x], ga->tHeroBitD2, x, 0);
  cut(SBitDV[9][0], ga->tHeroBitD2, 0, 3);
  ga->tHeroBitDDel();
}

}  // namespace zen
