// The battle's frame handler: the intro, the resume wait and one frame of fighting.
#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleDamage.h"
#include "battle/BattleResultRules.h"
#include "battle/BattleTexts.h"
#include "battle/BattleTiming.h"
#include "battle/EfSp.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SeBgm.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/BlendMode.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace zen {

// The range that mode lies in picks the handler, so one stage's steps can be told apart by numbers
// inside its range. The effect layer and both life gauges run after the handler in whatever mode,
// so they work on what it left this frame.
void Battle::EEF(Event&) {
  if (mode >= 1000 && mode <= 1010) {
    introFunc();
  } else if (mode >= 1050 && mode <= 1060) {
    // The resume wait has no motion: gauges at full width and the enemy at its resting height from
    // the first frame.
    setGaugeRows(400);
    eneBit->setY(eneysyokiiti);
  } else if (mode >= 1 && mode <= 20) {
    EEFBattleFunc();
  } else if (mode >= 100 && mode <= 140) {
    EEFWinResultFunc();
  } else if (mode >= 150 && mode <= 190) {
    EEFLoseResultFunc();
  }
  efSp->EEFFunc();
  enehpFunc();
  myhpFunc();
}

// Works only while mode is 1000, with eefi as its frame counter. Frames 0 to 7 widen the mask,
// frame 8 drops it and from there the gauges grow, while the enemy is moved on each frame. Once
// the enemy has settled, mode becomes 1001 and the early return leaves the scene standing.
void Battle::introFunc() {
  if (mode != 1000) return;
  const int32_t f = eefi;
  if (f <= 7 && maskshape) {
    maskshape->setScaleX(battle::introWipeWidth(f) / 640);
  } else if (f == 8 && maskshape) {
    setMask(nullptr);
    removeChild(maskshape.get());
    maskshape.reset();
  }
  // scaleX times 400 turns the row's scale back into pixels: a row at 0.5 goes in as 200.
  if (f >= 8) setGaugeRows(battle::introGaugeWidth(enehpbarRows[0]->scaleX() * 400, f));
  const battle::DropIn d = battle::introEnemyStep(eneBit->y(), f, eneysyokiiti);
  eneBit->setY(d.y);
  // Covers an enemy that settles before frame 8 as well, hence the second removal of the mask; the
  // gauges end at exactly 400 whatever width they had reached.
  if (d.settled) {
    setGaugeRows(400);
    if (maskshape) {
      setMask(nullptr);
      removeChild(maskshape.get());
      maskshape.reset();
    }
    mode = 1001;
  }
  ++eefi;
}

// An action passes through mode 3 (setAction chooses it), 4 (the effect plays and the hit lands)
// and 5 (a pause, then turnEnd picks the next mode). Modes 6 and 7 play the heal and return to 5.
// The idle motion of hero and enemy comes before the switch, so it goes on through all of them.
void Battle::EEFBattleFunc() {
  if (++SBitMotion >= 12) SBitMotion = 0;
  heroFrame(3, battle::heroColumn(SBitMotion));
  eneBit->setY(battle::bobY(eneYmove, eneysyokiiti));
  ++eneYmove;
  // One mode a frame: the stated durations of the actions follow from that.
  switch (mode) {
    case 1:
      mode = 3;
      break;
    case 3:
      // setAction puts eefi at 0 and the increment below makes it 1, the value mode 4 starts with.
      setAction(whichTurn == 0);
      mode = 4;
      ++eefi;
      break;
    case 4: {
      // Runs from 1 up to SkMotionM: a sheet of 10 pictures gives 1 to 10. dametiming has to lie
      // in that span, or the hit is not applied at all.
      const int32_t c = eefi;
      if (battle::comboNumberDue(renzokukaisu, c, dametiming)) renzokuFunc();
      if (c == dametiming) {
        auto& d = *ga->gdata;
        auto& rec = *ga->gamesavedata;
        if (whichTurn == 0) {
          DamegeMcFunc(tdame, crih, 280, 300);
          // lifeSteal gets the whole of tdame, even when the enemy has less life left. The
          // subtraction is cut at 0, so 30 life and a hit of 50 leave 0, while HighDamage can
          // still record 50.
          myhp = battle::lifeSteal(myhp, myhpm, tdame, d.DamegeKaihukuOn0, d.DamegeKaihukuOn);
          enehp = std::max(0, toInt(double(enehp) - tdame));
          addTextBattleLogNouUpdata(battletxt::playerHit(renzokukaisu, crih, tdame));
          if (tdame > rec.HighDamage) rec.HighDamage = tdame;
        } else {
          DamegeMcFunc(tdame, false, 280, 600);
          myhp = battle::enemyHitLands(myhp, tdame, d.SokusiKaihiKakuritu, [] { return Random::next(); });
          addTextBattleLogNouUpdata(battletxt::enemyHit(tdame));
        }
      }
      if (++SkMotion >= SkMotionM) {
        clearEffect();
        mode = 5;
      } else {
        showEffectFrame();
      }
      ++eefi;
      break;
    }
    case 5:
      // eefi is carried over from mode 4, so the pause is measured from the start of the action;
      // after a heal it counts from 0 again.
      if (battle::actionEnds(eefi)) {
        ++TurnEndCount;
        const battle::TurnEnd t = battle::turnEnd(whichTurn, enehp, myhp, kaihukuNextTurnOn, renzoKukakuritu,
                                                  tmyhpbar, [] { return Random::next(); });
        if (t.comboUp) {
          ++renzokukaisu;
          auto& rec = *ga->gamesavedata;
          if (renzokukaisu > rec.HighCombo) rec.HighCombo = renzokukaisu;
        }
        if (t.comboReset) renzokukaisu = 1;
        // Cleared as soon as turnEnd reports the heal as taken, so the pass through mode 5 that
        // follows the heal does not grant it again.
        if (t.healTaken) kaihukuNextTurnOn = false;
        whichTurn = t.whichTurn;
        mode = t.mode;
        if (t.save) sodataFunc(1);
      }
      ++eefi;
      break;
    case 6:
      // The heal is placed here and first shows its frame 1, on the next frame.
      SkNum = battle::kHealSheet;
      SkMotion = 0;
      SkMotionM = battle::kHealFrames;
      {
        const auto& f = MyefBitDV[SkNum];
        if (!f.empty()) {
          efBit->setX(SBit->x() + 16 - f[0]->width());
          efBit->setY(SBit->y() + 16 - f[0]->height());
          efBit->setBlendMode((f[0]->getPixel32(1, 1) >> 24) > 200 ? BlendMode::Add : BlendMode::Normal);
        }
      }
      mode = 7;
      ga->sebgm->myef(battle::kHealSheet);
      break;
    case 7:
      // Tested before the increment, so the heal lands while picture kHealLandsFrame is the
      // current one; that number must stay below kHealFrames.
      if (SkMotion == battle::kHealLandsFrame) {
        myhp = myhpm;
        addTextBattleLogNouUpdata(battletxt::healDone());
      }
      if (++SkMotion >= battle::kHealFrames) {
        eefi = 0;
        clearEffect();
        mode = 5;
      } else {
        showEffectFrame();
      }
      break;
    default:
      break;
  }
}

// Fixes the whole action in advance: target point, damage, effect sheet and sound. The damage
// waits in tdame until mode 4 reaches dametiming. An enemy without a picture counts as size 0, so
// the effect aims at its corner.
void Battle::setAction(bool player) {
  double tx = 0, ty = 0;
  if (player) {
    const double w = eneBitD ? eneBitD->width() * eneBit->scaleX() : 0;
    const double h = eneBitD ? eneBitD->height() * eneBit->scaleY() : 0;
    tx = toInt(eneBit->x() + w / 2);
    ty = toInt(eneBit->y() + h / 2);
    battle::PlayerActionIn in;
    const auto& d = *ga->gdata;
    in.criKakuritu = criKakuritu;
    in.fill = tmyhpbar;
    in.TurnEndCount = TurnEndCount;
    in.TimesDamageCrihOn = d.TimesDamageCrihOn;
    in.myatk = myatk;
    in.crihplusdamage = d.crihplusdamage;
    in.enePoint = enePoint;
    in.hard = d.hardmode == 1;
    in.enehpm = enehpm;
    const battle::Action a = battle::playerAction(in, [] { return Random::next(); });
    tdame = a.tdame;
    crih = a.crih;
    SkNum = a.SkNum;
    ga->sebgm->myef(SkNum);
  } else {
    tx = SBit->x() + 16;
    ty = SBit->y() + 16;
    const battle::Action a = battle::enemyAction(eneatk, mydef, myhpm, [] { return Random::next(); });
    tdame = a.tdame;
    crih = false;
    SkNum = 0;
    ga->sebgm->eneef(eneSkill.empty() ? 0 : eneSkill[0]);
  }
  const auto& frames = player ? MyefBitDV[SkNum] : EneefBitDV.empty() ? MyefBitDV[0] : EneefBitDV[0];
  SkMotion = 0;
  SkMotionM = int32_t(frames.size());
  eefi = 0;
  dametiming = battle::damageFrame(SkMotionM);
  if (!frames.empty()) {
    const auto& f0 = frames[0];
    efBit->setBitmapData(f0);
    // Taking off the full width, not half, centres a picture drawn at double scale: 64 wide at tx
    // 300 starts at 236 and spans 128 pixels, to 364.
    efBit->setX(tx - f0->width());
    efBit->setY(ty - f0->height());
    // An opaque corner marks a sheet drawn on black for adding light.
    efBit->setBlendMode((f0->getPixel32(1, 1) >> 24) > 200 ? BlendMode::Add : BlendMode::Normal);
    efBit->setVisible(true);
  }
}

void Battle::showEffectFrame() {
  // During the heal whichTurn cannot choose the sheet, because mode 5 has already overwritten it
  // with turnEnd's answer.
  const bool heal = mode == 6 || mode == 7;
  const auto* frames = heal || whichTurn == 0 ? &MyefBitDV[SkNum] : EneefBitDV.empty() ? nullptr : &EneefBitDV[0];
  if (!frames || SkMotion < 0 || SkMotion >= int32_t(frames->size())) return;
  efBit->setBitmapData((*frames)[SkMotion]);
  efBit->setVisible(true);
}

void Battle::clearEffect() {
  efBit->setBitmapData(nullptr);
  efBit->setVisible(false);
}

}  // namespace zen
