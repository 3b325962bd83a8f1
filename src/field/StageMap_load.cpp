// The staged block loader under the loading cover, and the 3 x 3 cell window.
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SeBgm.h"
#include "field/StageMap.h"
#include "field/StageMapAroundData.h"
#include "field/StageMapBitData.h"
#include "field/StageMapBottomI.h"
#include "field/StageMapLoadSp.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/timer/RepeatTimer.h"

namespace zen {

void StageMap::placeMarkerAndWorld() {
  SSp->setX(sX);
  SSp->setY(sY);
  BackSp->setX(backSpx);
  BackSp->setY(backSpy);
}

void StageMap::MapLoadStart(int32_t syu) {
  if (ga->sebgm) ga->sebgm->bgmstop();
  // The block's music starts when the load ends, a second from now, and its art and its
  // neighbours' art are drawn from the sixth frame on: all are made meanwhile on the worker.
  SeBgm::prepare(3, MapNum);
  StageMapBitData::prepareArtAround(MapNum);
  // The cells the window does not show are let go now rather than after the new ones are
  // made beside them, at every load but the battle return: the cells the window shows after
  // it are all drawn by it.
  if (syu != 1) releaseCellsOffScreen();
  // A battle return without a warp draws this block whole again under the battle, which
  // hides the field: its cells go now (an ordinary battle let them go at its start; a boss
  // battle, which may warp, kept them), so that the draw reuses the last one's pixels.
  if (syu == 1) releaseCellsOf(MapNum);
  prepareBlockDraw(MapNum);
  // What a battle or the last block let go is free but still resident: once the load's
  // pictures have taken what they can of it, the rest is handed back.
  Memory::requestCollect();
  mapLoadEEFSyurui = syu;
  mapLoadEEFdankai = syu == 3 ? 5 : 0;
  StageMapLoad->setAlpha(syu == 3 ? 1 : 0);
  if (ga->gamesavedata && MapNum >= 0 &&
      MapNum < static_cast<int32_t>(ga->gamesavedata->HakkenmapV.size()))
    ga->gamesavedata->HakkenmapV[MapNum] = 1;
  if (syu != 0) mukindx = mukindy = 0;
  if (ga->gdata && ga->gdata->BonasDataMapNum[0] != MapNum) ga->gdata->rotate(MapNum);
  StageMapLoad->start();
  removeEventListener(Event::ENTER_FRAME, this, &StageMap::MapEEF);
  // A load is the field's heaviest moment for memory: what is drawn ahead waits for the walk.
  drawNextScreensAhead(false);
  addEventListener(Event::ENTER_FRAME, this, &StageMap::mapLoadEEF);
}

void StageMap::mapLoadEEF(Event&) {
  const int32_t d = mapLoadEEFdankai;
  const int32_t kind = mapLoadEEFSyurui;
  auto coverUnlessBattle = [this](double a) {
    if (!BattleStartOn) StageMapLoad->setAlpha(a);
  };
  // The current block's cells are cut a row a frame, on the frames between those that make
  // a picture of their own, and are all cut before the ageing.
  if (blockDrawPending()) {
    const RowCut cut = rowCutOnStep(d);
    if (cut != RowCut::None) cutPendingCells(cut == RowCut::One ? 1 : 0);
  }
  switch (d) {
    case 0: case 1: case 2: case 3: case 4: {
      static constexpr double fadeIn[] = {0.2, 0.4, 0.6, 0.8, 1};
      StageMapLoad->setAlpha(fadeIn[d]);
      break;
    }
    case 5:
      if (kind == 1 || kind == 5) loadStepBattleEnd();
      // The cover is opaque from step 4 on: the cells the window still shows, none of them
      // drawn by this load, need not stay until the ageing (step 16).
      if (kind != 1) {
        releaseCellsUnderTheCover();
        // What they and the block left behind held is handed back before this load's block
        // is drawn and its strips are painted, rather than after, on top of them.
        Memory::requestCollect();
      }
      break;
    case 6:
      StageBitDSetStageLvSetFunc(0);
      if (kind == 1) {
        mapLoadEEFdankai = 19;
      } else if (kind == 0 || kind == 5) {
        const int32_t ox = sX - 320 + 60 * mukindx, oy = sY - 530 + 100 * mukindy;
        backSpx -= ox;
        sX -= ox;
        backSpy -= oy;
        sY -= oy;
        sX += 12 * mukindx;
        sY += 12 * mukindy;
        placeMarkerAndWorld();
      }
      break;
    case 8: StageBitDSetStageLvSetFunc(1); break;
    case 10: StageBitDSetStageLvSetFunc(2); break;
    case 12: StageBitDSetStageLvSetFunc(3); break;
    case 14: StageBitDSetStageLvSetFunc(4); break;
    case 16:
      StageBitDdispose();
      mapLoadEEFdankai = 20;
      break;
    case 22: BottomInterUpdate(); break;
    case 24: StageMapBitSeiretu(); break;
    case 25:
      if (kind != 1) fogSetFunc(MapNum);
      break;
    case 26: coverUnlessBattle(0.9); break;
    case 27: coverUnlessBattle(0.7); break;
    case 28:
      coverUnlessBattle(0.5);
      Memory::requestCollect();
      // The load has handed back what it will: the results that end the run can take their
      // memory now, and be made on the load's last idle frames.
      if (!BattleStartOn && runEnds()) makeResultsAhead();
      break;
    case 29: coverUnlessBattle(0.2); break;
    case 30:
      coverUnlessBattle(0);
      MapLoadEnd();
      return;
    default:
      break;
  }
  mapLoadEEFdankai += 1;
}

StageMap::RowCut StageMap::rowCutOnStep(int32_t step) {
  switch (step) {
    case 6:   // the block's draw begins
    case 8:   // the neighbours' strips
    case 10:
    case 12:
    case 14:
      return RowCut::None;
    case 15:  // the last step before the ageing
      return RowCut::Rest;
    default:
      return RowCut::One;
  }
}

void StageMap::MapLoadEnd() {
  StageMapLoad->end();
  removeEventListener(Event::ENTER_FRAME, this, &StageMap::mapLoadEEF);
  if (ga->sebgm) ga->sebgm->bgmstartf(3, MapNum);
  MapEEFStart();
}

void StageMap::StageBitDSetStageLvSetFunc(int32_t dankai) {
  if (dankai == 0) {
    beginBlockDraw(MapNum);
    return;
  }
  const StageMapAroundData around = StageMapAroundData::GetStageMapAroundData(MapNum);
  static const char* const modes[] = {"", "d", "l", "u", "r"};
  const int32_t sides[] = {0, around.s1, around.s2, around.s3, around.s4};
  if (dankai >= 1 && dankai <= 4 && sides[dankai] != -1) StageBitDSetStageLvSet(sides[dankai], modes[dankai]);
}

void StageMap::StageMapBitSeiretu() {
  cutPendingCells();
  if (mukindx != 0) backSpx += mukindx * mapSizeW;
  if (mukindy != 0) backSpy += mukindy * mapSizeH;
  auto pictureAt = [this](int32_t row, int32_t column) -> std::shared_ptr<BitmapData> {
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) return nullptr;
    return StageMapBitD[row][column];
  };
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) {
      auto pic = pictureAt(mapny + r - 1, mapnx + c - 1);
      StageMapBit[r][c]->setBitmapData(pic);
      StageMapBit[r][c]->setVisible(pic && pic->width() > 1);
    }
  }
  const auto& centre = StageMapBit[1][1]->bitmapData();
  const double cw = centre ? centre->width() : 0, ch = centre ? centre->height() : 0;
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) {
      const auto& pic = StageMapBit[r][c]->bitmapData();
      const double w = pic ? pic->width() : 0, h = pic ? pic->height() : 0;
      StageMapBit[r][c]->setX(c == 0 ? -w : c == 2 ? cw : 0);
      StageMapBit[r][c]->setY(r == 0 ? -h : r == 2 ? ch : 0);
    }
  }
  const CellRecord& cell = cellRecord(mapny, mapnx);
  CurrentBlockX = -cell[3] * mapSizeW;
  CurrentBlockY = -cell[4] * mapSizeH;
  if (StageMapCurrentBlock) {
    StageMapCurrentBlock->setX(CurrentBlockX);
    StageMapCurrentBlock->setY(CurrentBlockY);
  }
  BackSp->setX(backSpx);
  BackSp->setY(backSpy);
}

void StageMap::MapSetStart(int32_t ndx, int32_t ndy) {
  mukindx = ndx;
  mukindy = ndy;
  const int32_t block = cellRecord(mapny, mapnx)[0];
  if (isBlock(block) && block != MapNum) {
    MapNum = block;
    MapLoadStart(0);
  } else {
    StageMapBitSeiretu();
  }
}

}  // namespace zen
