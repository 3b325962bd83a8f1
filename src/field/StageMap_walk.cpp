// Walking: one frame of the field while it is active.
#include <cmath>

#include "core/Game.h"
#include "field/FieldWalk.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "toolkit/BlButton.h"

namespace zen {

namespace {

// Reduces a change of cell to the direction MapSetStart takes, so a jump of several cells still
// gives -1 or 1.
int32_t sign(int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A missing picture measures 0, so FieldWalk::crossing can be asked about neighbours that have no
// bitmap.
double pictureSize(const std::shared_ptr<Bitmap>& b, bool width) {
  if (!b || !b->bitmapData()) return 0;
  return width ? b->bitmapData()->width() : b->bitmapData()->height();
}

}  // namespace

void StageMap::setButtonsTakeTouches(bool on) {
  for (auto* b : {menuButton.get(), sokuEnkauntoButton.get(), bounasukaButton.get()})
    if (b) {
      b->setMouseEnabled(on);
      b->setMouseChildren(on);
    }
}

bool StageMap::wallAt(double x, double y) const {
  return StageMapCurrentBlock && StageMapCurrentBlock->hitTestPoint(x, y, true);
}

FieldWalk::Screen StageMap::walkScreen() const {
  FieldWalk::Screen sc;
  const Point o = ga->localToGlobal({0, 0});
  const Point one = ga->localToGlobal({1, 0});
  sc.scale = one.x - o.x;
  if (sc.scale <= 0) sc.scale = 1;
  sc.offsetX = std::trunc(o.x);
  sc.offsetY = std::trunc(o.y);
  return sc;
}

void StageMap::MapEEF(Event&) {
  if (ga->stmapmenu && ga->stmapmenu->parent()) return;
  // Packs motion and facing into one number, for example motion 3 and facing 2 into 203; the
  // comparison further down tells whether the hero moved or turned this frame.
  const int32_t key = SBitMotion + 100 * SBitMUKI;
  const FieldWalk::Screen sc = walkScreen();

  // The menu button's flag stands for all three buttons, so the switch runs only on a change.
  if (!ga->mousedown && menuButton && !menuButton->mouseEnabled()) setButtonsTakeTouches(true);

  walkOX = sX;
  walkOY = sY;
  walkVX = walkVY = 0;
  if (ga->mousedown) {
    const double px = ga->mousedownX * sc.scale + sc.offsetX;
    const double py = ga->mousedownY * sc.scale + sc.offsetY;
    // Tests the point where the press began, so a press that started on a button never steers,
    // even after the finger slides off it.
    auto on = [&](const std::shared_ptr<BlButton>& b) { return b && b->visible() && b->hitTestPoint(px, py); };
    if (!(on(sokuEnkauntoButton) || on(menuButton) || on(bounasukaButton))) {
      if (menuButton && menuButton->mouseEnabled()) setButtonsTakeTouches(false);
      double fx = sX, fy = sY;
      if (Stage* st = ga->stage()) {
        const Point p = ga->globalToLocal({st->mouseX(), st->mouseY()});
        fx = p.x;
        fy = p.y;
      }
      // An axis closer than one step counts as reached, or the hero would swing back and forth
      // across the finger. At speed 6, a finger 4 to the right and 50 below gives a straight walk
      // down.
      if (std::abs(std::trunc(fx - sX)) < MapMoveSpeed) fx = sX;
      if (std::abs(std::trunc(fy - sY)) < MapMoveSpeed) fy = sY;
      if (fx != sX || fy != sY) {
        const int32_t a = FieldWalk::snapAngle(fy - sY, fx - sX);
        SBitMUKI = FieldWalk::facing(FieldWalk::flags(a));
        if (BackSp) {
          BackSp->setX(backSpx);
          BackSp->setY(backSpy);
        }
        auto wall = [this](double x, double y) { return wallAt(x, y); };
        FieldWalk::step(sX, sY, a, MapMoveSpeed, wall, sc, &walkVX, &walkVY);
      }
      // Counts held frames even when the hero already stands at the finger, so the gauge and boss
      // checks below still run.
      SBitMotion += 1;
    }
  }

  FieldWalk::camera(sX, sY, backSpx, backSpy);

  const int32_t c = mapnx, r = mapny;
  const int32_t L = cellRecord(r, c - 1)[0], R = cellRecord(r, c + 1)[0];
  const int32_t U = cellRecord(r - 1, c)[0], D = cellRecord(r + 1, c)[0];
  mapnx += FieldWalk::crossing(L, R, MapNum, backSpx, sX, mapSizeW, pictureSize(StageMapBit[1][0], true),
                               pictureSize(StageMapBit[1][2], true), 0, 640);
  mapny += FieldWalk::crossing(U, D, MapNum, backSpy, sY, mapSizeH, pictureSize(StageMapBit[0][1], false),
                               pictureSize(StageMapBit[2][1], false), 100, 900);
  if (mapnx != c || mapny != r) {
    // A cell of no block is never entered: the wall clip should have kept the hero out.
    if (cellRecord(mapny, mapnx)[0] == 0) {
      // Both indexes go back together, even if only one axis led into the empty cell.
      mapnx = c;
      mapny = r;
    } else {
      MapSetStart(sign(mapnx - c), sign(mapny - r));
      return;
    }
  }

  StageSLVGetSetting(0);
  kikenFunc();
  placeMarkerAndWorld();
  encountOld = encount;
  const bool keyChanged = SBitMotion + 100 * SBitMUKI != key;
  if (keyChanged) {
    const int32_t frame = FieldWalk::heroFrame(SBitMotion, MapMoveSpeed);
    if (SBit && SBitDV && SBitMUKI < static_cast<int32_t>(SBitDV->size()) &&
        frame < static_cast<int32_t>((*SBitDV)[SBitMUKI].size()))
      SBit->setBitmapData((*SBitDV)[SBitMUKI][frame]);
    gaugeStep();
  }
  gaugeRoll(encountOld);
  if (keyChanged) bossContact();

  sodataWritTeiming += 1;
  // Stores once per 90 completed frames; frames that return early for the menu or a new block do
  // not count.
  if (sodataWritTeiming >= 90) {
    sodataFunc_MapMove(1);
    sodataWritTeiming = 0;
  }
  fogFunc();
}

}  // namespace zen
