// The field's side of a battle: its start, its resumption after a restart, its return.
#include <algorithm>

#include "battle/Battle.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SoData.h"
#include "field/FieldBattle.h"
#include "field/FieldBonus.h"
#include "field/StageMap.h"
#include "field/StageMapBottomI.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/render/Renderer.h"
#include "toolkit/BlButton.h"

namespace zen {

void StageMap::fieldSnapshotStop(NextScreen opening) {
  removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
  drawNextScreensAhead(false, opening);
  for (auto* b : {menuButton.get(), sokuEnkauntoButton.get(), bounasukaButton.get()})
    if (b) b->setVisible(false);
}

int32_t StageMap::fieldSnapshotHeight() { return std::max(Const::AppH() - 100, 1); }

void StageMap::fieldSnapshotTake() {
  const int32_t h = fieldSnapshotHeight();
  // One made ahead is as new: opaque black, its size.
  auto bit = snapshotAhead_ && snapshotAhead_->height() == h ? std::move(snapshotAhead_)
                                                             : std::make_shared<BitmapData>(640, h, false, 0xFF000000);
  snapshotAhead_.reset();
  Matrix m;
  m.translate(0, -100);
  // The panel's cached backdrop is drawn live into the picture.
  if (stageMapBottomI) stageMapBottomI->setBackCache(false);
  pictureRenderer().drawInto(*bit, *this, m, {}, BlendMode::Normal, std::nullopt, false);
  if (stageMapBottomI) stageMapBottomI->setBackCache(true);
  ga->backBitSetFunc(std::static_pointer_cast<StageMap>(self()), bit, 100);
}

int32_t StageMap::zoneBonusKind() const {
  const auto& rec = ga->gdata->StageLvBonasData1;
  if (StageSLV < 0 || StageSLV >= static_cast<int32_t>(rec.size())) return -1;
  return rec[StageSLV] != 0 ? rec[StageSLV] / 10 : -1;
}

void StageMap::BattleStertFunc(int32_t BossSyu) {
  if (encount == -1) return;  // one battle at a time
  auto& g = *ga->gdata;
  // The point and the charges spent, the battle marked running and its enemy: one write.
  SoData::Batch one(ga->sodata.get());
  fieldSnapshotStop(NextScreen::Battle);
  BattleStartOn = true;
  encount = -1;
  addSaturating(g.nokoriBattleTimes, 1);
  addSaturating(g.BattleTimes, 1);
  const int32_t kind = zoneBonusKind();
  FieldBattle::useCharges(g.StageLvBonasData1);
  FieldBattle::useCharges(g.StageLvBonasData2);
  FieldBattle::useCharges(g.StageLvBonasData3);
  if (BossSyu == -1) {
    FieldBattle::Owned o;
    for (const auto& it : ga->ItemuBUKI) {
      ++o.weaponsAll;
      if (it.hardmode == 0) ++o.weaponsNormal;
    }
    for (const auto& it : ga->ItemuBOUGU) {
      ++o.armoursAll;
      if (it.hardmode == 0) ++o.armoursNormal;
    }
    for (int32_t n : g.ItemBUKIKazu)
      if (n >= 1) ++o.weaponsOwned;
    for (int32_t n : g.ItemBOUGUKazu)
      if (n >= 1) ++o.armoursOwned;
    BossSyu = FieldBattle::specialEncounter(kind, suitableLevel(MapNum, StageSLV), g.hardmode == 1,
                                            ga->gamesavedata->HakkenbossV, o);
  }
  fieldSnapshotTake();
  // No boss, no warp: the battle return draws this block whole again, so its cells need not
  // be held through the battle. The field is hidden until the battle leaves the screen, at
  // the return's step 5 under its cover (opaque from step 4), and the cell window is laid
  // out again before the cover lifts. They go before the battle's enemy and screen are
  // made, which then take their memory rather than the system's.
  if (BossSyu < 0) releaseCellsOf(MapNum);
  ga->battle->eneDataLoad(kind, MapNum, StageSLV, 1, BossSyu);
  ga->battle->startFormat();
  ga->battle->start_new();
  sodataFunc_MapMove(1);
  g.sodataFunc_Status(1);
  ga->gamesavedata->sodataFunc(1);
  g.sodataFunc_MapCH(1);
}

void StageMap::BattleReStertFunc() {
  for (auto* b : {menuButton.get(), sokuEnkauntoButton.get(), bounasukaButton.get()})
    if (b) b->setVisible(false);
  encount = -1;
  ga->battle->eneDataLoad(zoneBonusKind(), MapNum, StageSLV, 0);
  fieldSnapshotTake();
  ga->battle->startFormat();
  ga->battle->start_continue();
  sodataFunc_MapMove(1);
}

void StageMap::RestartToBattleFunc(int32_t mysibou, int32_t BossSyu) {
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  const bool won = mysibou == 0;
  if (won) {
    addSaturating(rec.winbattle, 1);
    sutetasuhirakutamenosentougokahantei = true;
  } else {
    addSaturating(rec.losebattle, 1);
  }
  KyarakutaLvupHantei = false;
  BattleStartOn = false;
  sodataWritTeiming = 0;
  encount = 0;
  bool warped = false;

  if (won && BossSyu >= 0) {
    if (BossSyu < static_cast<int32_t>(g.bossHanteiV.size())) g.bossHanteiV[BossSyu] = 1;
    const int32_t w = BossSyu + 100 * g.hardmode;
    if (w < static_cast<int32_t>(rec.WinbossV.size())) rec.WinbossV[w] = 1;
    if (auto to = FieldBattle::warp(BossSyu, mapnx, mapny, mapSizeW, mapSizeH)) {
      if (to->room) {
        keepReturnPoint();
        g.BonasDataMapNum[2] = to->MapNum;
        g.StageLvBonasData3[0] = (to->MapNum == 13 ? 140 : 150) + toInt(1.5 + 4 * Random::next());
      }
      MapNum = to->MapNum;
      mapnx = to->mapnx;
      mapny = to->mapny;
      if (to->sX) sX = *to->sX;
      if (to->sY) sY = *to->sY;
      if (to->backSpx) backSpx = *to->backSpx;
      if (to->backSpy) backSpy = *to->backSpy;
      warped = true;
    }
    const int32_t base = FieldBattle::baseAbility(rec.WinbossV);
    if (base > rec.kyarakutalv) {
      rec.kyarakutalv = base;
      KyarakutaLvupHantei = true;
      g.EqStUpdate();
    }
  }

  if ((MapNum == 13 || MapNum == 14) && g.BonasDataMapNum[0] == MapNum && g.StageLvBonasData1[0] == 0) {
    goToReturnPoint();
    warped = true;
  }

  // New bonuses after a win. After a warp they belong to the destination, whose record and
  // zones exist only once its load has rotated the memory: they are placed as it is drawn.
  if (won && !warped) newZoneBonuses();
  warpBonusesPending = won && warped;

  // The battle is over, with its effects, before the reload starts: a game closed during the
  // reload must continue on the field, not replay the finished battle.
  {
    // The battle marked over together with its result and all the win paid: one write.
    SoData::Batch one(ga->sodata.get());
    sodataFunc_MapMove(1);
    rec.sodataFunc(1);
    g.sodataFunc_Status(1);
    g.sodataFunc_MapCH(1);
  }
  MapLoadStart(warped ? 5 : 1);
}

void StageMap::loadStepBattleEnd() {
  if (ga->battle) ga->battle->BattleEnd2();
}

void StageMap::beforeZoneLabels() {
  if (!warpBonusesPending || !ga || !ga->gdata || ga->gdata->BonasDataMapNum[0] != MapNum) return;
  warpBonusesPending = false;
  newZoneBonuses();
}

void StageMap::newZoneBonuses() {
  auto& g = *ga->gdata;
  StageSLVGetSetting(1);
  auto& rec = g.StageLvBonasData1;
  const auto placed = FieldBonus::scatter(StageSLV, zoneCount(MapNum), g.nokoriBattleTimes, MapNum, Random::next,
                                          [this](int32_t z) { return BounasuKa(z); });
  // A zone that already has a bonus keeps it.
  for (const auto& b : placed)
    if (b.zone >= 0 && b.zone < static_cast<int32_t>(rec.size()) && rec[b.zone] == 0) rec[b.zone] = b.kind * 10 + b.uses;
}

}  // namespace zen
