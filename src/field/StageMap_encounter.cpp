// Danger degree and its warning, the encounter gauge and boss contact.
#include <cmath>

#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "field/FieldEncount.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/Rect.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// Warns the hero of zones above their level and decides when a battle starts. StageSLVGetSetting
// turns the hero's position into a zone and a danger degree; kikenFunc animates the red bars and
// the message from that degree, and gaugeStep fills the encounter gauge by it. gaugeRoll then
// compares the gauge with its value before the step and may start a battle, while bossContact
// starts one by touch. An encount of -1 means a battle has begun, and both hold back on it.
// kikenFormat must come before kikenInitStart, which hangs the texts on its sprites.
std::shared_ptr<Shape> bar(double w, double h) {
  auto s = make<Shape>();
  s->graphics().beginFill(0xFF0000, 1.0);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// Opacity steps land on 0 and 1 exactly: repeated tenths and fifths of a double fall short
// of them by a hair, which would cost the fade an extra frame.
double fadeTo(double a, double step) {
  a += step;
  if (a < 1e-9) return 0;
  if (a > 1 - 1e-9) return 1;
  return a;
}

}  // namespace

void StageMap::kikenFormat() {
  kiken = make<Sprite>();
  // The layer ends up above the buttons and the panel, so it must let presses through to them.
  kiken->setMouseEnabled(false);
  kiken->setMouseChildren(false);
  const double H = Const::AppH();
  kikenBars[0] = bar(60, H - 100);  // l
  kikenBars[1] = bar(60, H - 100);  // r
  kikenBars[2] = bar(640, 10);      // u
  kikenBars[3] = bar(640, 30);      // d
  for (auto& b : kikenBars) kiken->addChild(b);
  kikentxtSp = make<Sprite>();
  kikentxtSp->setX(70);
  kikentxtSp->setY(180);
  kiken->addChild(kikentxtSp);
  // The warning word is a picture of its own for Japanese and one for every other language.
  const bool ja = L::LNum == 0;
  // Without the picture kikenStr stays empty and the warning shows its text lines only.
  if (auto word = namedPicture(ja ? "kikenStrpng" : "kiken2Strpng")) {
    kikenStr = make<Bitmap>(word);
    kikenStr->setX(ja ? 172 : 120);
    kikenStr->setY(14);
    kikentxtSp->addChild(kikenStr);
  }
  kiken->setVisible(false);
  kiken->setAlpha(0);
  addChild(kiken);
}

void StageMap::kikenInitStart() {
  const int32_t chY = L::LNum == 2 || L::LNum == 3 ? 71 : 72;
  // The language's font, so Chinese and Korean warnings are set in their own.
  kikentxtB = Tool_Text::TFCENTERGet(2, chY, 500, L::FontNum(), 30, 0x600000);
  kikentxtB->setRotation(-0.5);
  kikentxt = Tool_Text::TFCENTERGet(0, 68, 500, L::FontNum(), 30, 0xFF0000);
  // Both go in at index 0, red first, so the dark, slightly turned copy ends up beneath it as a
  // shadow and the word picture stays on top.
  kikentxtSp->addChildAt(kikentxt, 0);
  kikentxtSp->addChildAt(kikentxtB, 0);
  addChild(kiken);  // above the buttons and the panel
}

void StageMap::kikenInitEnd() {
  if (kikentxt) kikentxtSp->removeChild(kikentxt.get());
  if (kikentxtB) kikentxtSp->removeChild(kikentxtB.get());
  kikentxt.reset();
  kikentxtB.reset();
}

std::string StageMap::kikenMessage(int32_t T) {
  const std::string t = std::to_string(T);
  return L::Str("ここは適正レベル" + t + "です", "This is actual LV :" + t, "這裡是適合" + t + "LV",
                "这里是适合" + t + "LV", "여기는 적정 " + t + "LV 입니다",
                "Esta área tiene un APTO " + t + "NV", "Di sini Tepat" + t + "LV");
}

void StageMap::StageSLVGetSetting(int32_t settingsyu) {
  const CellRecord& cell = cellRecord(mapny, mapnx);
  // The hero's place in block-picture pixels: with column 2 in the block, cells 300 wide, sX 320
  // and backSpx 20, px is 600 + 320 - 20 = 900.
  const int32_t px = toInt(cell[3] * mapSizeW + sX - backSpx);
  const int32_t py = toInt(cell[4] * mapSizeH + sY - backSpy);
  if (!isBlock(MapNum)) return;
  const auto& grid = StageLvMap[MapNum - 1];
  if (grid.empty() || grid[0].empty()) return;
  const int32_t R = static_cast<int32_t>(grid.size()), C = static_cast<int32_t>(grid[0].size());
  // The floor of 1 avoids a division by zero while the block has no size yet.
  const double W = mapSizeWM > 0 ? mapSizeWM : 1, H = mapSizeHM > 0 ? mapSizeHM : 1;
  // With px 900, a picture 1200 wide and 8 zone columns, col is 6. A point on the far edge would
  // give 8, so the clamp below brings it back to 7.
  int32_t col = toInt(px / W * C), row = toInt(py / H * R);
  col = col < 0 ? 0 : col > C - 1 ? C - 1 : col;
  row = row < 0 ? 0 : row > R - 1 ? R - 1 : row;
  // Forgetting the zone gets past the early return below, so the danger degree is renewed even
  // when the hero has not changed zone, for instance after a level change.
  if (settingsyu == 1) StageSLV = -1;
  const int32_t zone = grid[row][col];
  if (zone == StageSLV) return;
  StageSLV = zone;
  const int32_t T = suitableLevel(MapNum, zone);
  const bool hard = ga->gdata->hardmode == 1;
  kikendo = FieldEncount::kikendo(T, ga->gdata->lv, hard);
  if (kikendo <= 0) {
    kikenn = 0;
    kikeni = 0;
  } else {
    const std::string msg = hard ? std::string() : kikenMessage(T);
    if (kikentxt) kikentxt->setText(msg);
    if (kikentxtB) kikentxtB->setText(msg);
    if (kiken) {
      kiken->setVisible(true);
      kiken->setAlpha(0);
    }
    kikenn = 0;
    if (kikentxtSp) kikentxtSp->setVisible(true);
    // Makes kikenFunc let one frame pass before it starts counting the message's frames from 0.
    kikeni = -1;
  }
  zoneLineUpdate();
}

void StageMap::kikenFunc() {
  if (!kiken) return;
  if (kikeni == -1) {
    kikeni = 0;
    return;
  }
  if (kikendo <= 0) {
    if (kiken->alpha() > 0) kiken->setAlpha(fadeTo(kiken->alpha(), -0.2));
    if (!(kiken->alpha() > 0)) kiken->setVisible(false);
    return;
  }
  if (kiken->alpha() < 1) kiken->setAlpha(fadeTo(kiken->alpha(), 0.2));
  // Phase added per frame, so higher degrees pulse faster: a full sine takes about 176 frames at
  // degree 1 and 88 at degree 4.
  static const double step[5] = {0, 1.0 / 28, 1.0 / 24, 1.0 / 18, 1.0 / 14};
  const int32_t k = kikendo > 4 ? 4 : kikendo;
  kikenn += step[k];
  const double v = std::sin(kikenn);
  double a = 0;
  switch (k) {
    // The cube keeps the sine's sign, so at degrees 1 to 3 the bars go dark for part of each cycle
    // (v = -1 gives -0.2, cut to 0). The square at degree 4 never drops below 0.2.
    case 1: a = 0.3 * v * v * v + 0.1; break;
    case 2: a = 0.6 * v * v * v + 0.15; break;
    case 3: a = 0.8 * v * v * v + 0.15; break;
    default: a = v * v + 0.2; break;
  }
  if (a < 0) a = 0;
  for (auto& b : kikenBars) b->setAlpha(a);
  auto shake = [k] { return (Random::next() * 4 - 2) * k; };
  if (kikentxtSp && kikentxtSp->visible()) {
    // The message shakes for its first frames, fades in up to count 20, and from 60 fades out over
    // about 40 frames. Once hidden it is skipped, while the bars go on pulsing.
    if (kikeni <= 4) {
      kikentxtSp->setX(70 + shake());
      kikentxtSp->setY(180 + shake());
    }
    if (kikeni <= 20 && kikentxtSp->alpha() < 1) kikentxtSp->setAlpha(fadeTo(kikentxtSp->alpha(), 0.05));
    if (kikeni >= 60) {
      kikentxtSp->setAlpha(fadeTo(kikentxtSp->alpha(), -0.025));
      if (!(kikentxtSp->alpha() > 0)) kikentxtSp->setVisible(false);
    }
    kikeni += 1;
  }
  const double r = shake(), r2 = shake();
  const double H = Const::AppH();
  // Positions are set from fixed bases, so the shaking never adds up to a drift. The bottom bar
  // reaches 10 pixels past the screen edge, more than the largest upward shake of 8.
  kikenBars[0]->setX(60 + r - 60);
  kikenBars[1]->setX(580 + r);
  kikenBars[2]->setX(r);
  kikenBars[3]->setX(r);
  kikenBars[0]->setY(100 + r2);
  kikenBars[1]->setY(100 + r2);
  kikenBars[3]->setY(H + 10 + r2 - 30);
  kikenBars[2]->setY(90 + r2);
}

void StageMap::gaugeStep() {
  const double inc = FieldEncount::increment(kikendo, ga->gdata->encountBairitu);
  encount += inc;
  // The exact cap is what lets gaugeRoll test for a full gauge with ==.
  if (encount > 100) encount = 100;
}

void StageMap::gaugeRoll(double old) {
  int32_t mark = 0;
  const bool rose = toInt(old) < toInt(encount);
  if (encount != -1 && FieldEncount::passedMark(old, encount, &mark)) {
    if (FieldEncount::rollStarts(encount, mark, Random::next())) BattleStertFunc(-1);
  }
  if (encount == -1) return;  // a battle started: the bar keeps its last value
  const double r = Random::next();
  // The bar trembles around the true value, by up to 0.01 when the gauge passed a whole number and
  // 0.004 otherwise: a rise from 49.9 to 50.2 shows 0.492 to 0.512.
  double v = rose ? encount / 100 + (2 * r - 1) / 100 : encount / 100 + (0.8 * r - 0.4) / 100;
  if (encount == 100) v = 1;
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  encountBar = v;
  gaugeBarUpdate();
}

void StageMap::bossContact() {
  if (BossTimes <= 0 || encount == -1) return;
  std::vector<FieldEncount::Rect> marks;
  for (int32_t i = 0; i < BossTimes && i < static_cast<int32_t>(BossRect.size()); ++i) {
    const auto& r = BossRect[i];
    if (!r) {
      // The inverted rectangle keeps the list in step with BossData, which is indexed by the mark
      // found.
      marks.push_back({1, 1, 0, 0});  // holds nothing
      continue;
    }
    marks.push_back({toInt(r->x), toInt(r->y), toInt(r->x + r->width), toInt(r->y + r->height)});
  }
  // Marks are in block-picture pixels; adding the block's corner and the world's scroll brings
  // them to the hero's coordinates.
  const auto c = FieldEncount::bossContact(marks, sX, sY, walkOX, walkOY, CurrentBlockX + backSpx,
                                           CurrentBlockY + backSpy, walkVX, walkVY);
  if (c.mark < 0) return;
  sX = c.sX;
  sY = c.sY;
  // The hero is put at the contact position first, because BattleStertFunc takes a picture of the
  // field.
  placeMarkerAndWorld();
  BattleStertFunc(BossData[c.mark]);
}

}  // namespace zen
