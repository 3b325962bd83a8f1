/*
 * Runs a battle's screen from setup to teardown, with `mode` as the state that decides what a tap
 * does. The constructor builds the display objects; startFormat resets them and attaches the frame
 * and tap handlers, and has to come before start_new or start_continue, which set the opening
 * mode, hit points and text. Taps then start the fight, open the pause layer or end the battle.
 * BattleEnd settles the result and reports it to the stage map, while BattleEnd2 takes the display
 * apart.
 */
#include "battle/Battle.h"

#include <algorithm>
#include <string>

#include "assets/AssetRegistry.h"
#include "battle/BattlePauseSp.h"
#include "battle/BattleSavedState.h"
#include "battle/BattleTexts.h"
#include "battle/BattleTiming.h"
#include "battle/EfSp.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

// The order of addChild calls is the drawing order. A clip the registry lacks is replaced by an
// empty one, so mc and the gauge rows are not null afterwards.
Battle::Battle(Game* g) : BattleVar(g) {
  auto& reg = AssetRegistry::instance();
  mc = reg.clip("battlemc");
  if (!mc) mc = make<MovieClip>();
  addChild(mc);
  for (auto& row : enehpbarRows) {
    row = reg.clip("enehpbarMc");
    if (!row) row = make<MovieClip>();
    row->setX(120);
    addChild(row);
  }
  addChild(make<WindowBackWallSh>(30, 774 + (Const::GamenH01() == 1 ? 30 : 0), 580, 174));
  restart_Lange();
  SBit = addChild(make<Bitmap>());
  SBit->setX(304);
  SBit->setY(650);
  eneBit = addChild(make<Bitmap>());
  efBit = addChild(make<Bitmap>());
  efBit->setScaleX(2);
  efBit->setScaleY(2);
  eneysyokiiti = 300;
  // The pause layer is built ahead, with the language it was made in. startFormat uses it if the
  // language is still the same and makes a new one otherwise.
  pauseAhead_ = make<pauseSp>();
  pauseAheadLang_ = L::LNum;
}

Battle::~Battle() = default;

// Builds both text fields anew for the current language and puts the current text back, so it can
// run in mid-battle. The black copy sits one pixel right and down, as a shadow.
void Battle::restart_Lange() {
  // The two fields sit right above the message window, black copy first.
  int index = -1;
  if (battlebTF) {
    // The old depth is kept so the new pair goes back to the same place among the children. On the
    // first call there is none, and the pair is appended.
    index = getChildIndex(battlebTF.get());
    removeChild(battlebTF.get());
  }
  if (battleTF) removeChild(battleTF.get());
  // The 30 is the same shift the constructor gives the message window; the two must change
  // together or the text leaves its window.
  const int32_t dy = (L::LNum >= 2 ? 2 : 0) + (Const::GamenH01() == 1 ? 30 : 0);
  const int32_t leading = L::LNum >= 2 && L::LNum <= 4 ? -2 : -4;
  battlebTF = Tool_Text::TFLANGet(36, 777 + dy, 23, leading);
  battlebTF->setTextColor(0x000000);
  battleTF = Tool_Text::TFLANGet(35, 776 + dy, 23, leading);
  if (index < 0) {
    addChild(battlebTF);
    addChild(battleTF);
  } else {
    addChildAt(battlebTF, index);
    addChildAt(battleTF, index + 1);
  }
  battlebTF->setText(ttxt);
  battleTF->setText(ttxt);
}

void Battle::startFormat() {
  ga->addChild(std::static_pointer_cast<Battle>(self()));
  pausesp = pauseAhead_ && pauseAheadLang_ == L::LNum ? pauseAhead_ : make<pauseSp>();
  pauseAhead_.reset();
  txtbattlelog = {};
  txt = ttxt = "";
  txti = 0;
  battleTF->setText("");
  battlebTF->setText("");
  eneYmove = 0;
  // A bad save or an enemy that failed to load marks the battle to be ended without a fight.
  safeEnd_ = savedStateBad || !eneLoaded;
  eneBit->setBitmapData(eneBitD);
  eneBaseScale_ = eneBitDbairitu;
  eneBit->setScaleX(eneBitDbairitu);
  eneBit->setScaleY(eneBitDbairitu);
  // Centres the scaled picture on column 320: a width of 100 at scale 2 starts at 220.
  eneBit->setX(320 - (eneBitD ? eneBitD->width() : 0) * eneBitDbairitu / 2);
  eneBit->setY(eneysyokiiti);
  eneBit->setColorTransform(ColorT);
  eneBit->setAlpha(1);
  eneBit->setVisible(true);
  for (auto& row : enehpbarRows) row->setAlpha(1);
  layGauges();
  setGaugeRows(0);
  tmyhpbar = 1;
  SBitMotion = 0;
  heroFrame(3, 0);
  efBit->setBitmapData(nullptr);
  eefi = 0;
  addEventListener(Event::ENTER_FRAME, this, &Battle::textEEF);
  addEventListener(Event::ENTER_FRAME, this, &Battle::EEF);
  running_ = true;
  if (Stage* st = ga->stage()) {
    st->addEventListener(MouseEvent::MOUSE_UP, this, &Battle::gamenMMU);
    // Records that the stage really got the listener, as there may be no stage; stopHandlers goes
    // by this flag.
    listening_ = true;
  }
  pauseEnd = false;
}

void Battle::start_new() {
  ga->sebgm->bgmstopf();
  ga->sebgm->bgmstartf(5, BossSyu);
  // 1000 lies just below the range gamenMMU accepts, so a tap does nothing until mode has moved
  // on.
  mode = 1000;
  eneBit->setY(0);
  kaihukuNextTurnOn = false;
  whichTurn = 0;
  TurnEndCount = 0;
  renzokukaisu = 1;
  addChild(efSp);
  tmyhp = myhp;
  myhpFunc();
  enehpFunc();
  maskshape = make<Shape>();
  maskshape->graphics().beginFill(0x000000);
  maskshape->graphics().drawRect(0, 0, 640, Const::AppH());
  maskshape->graphics().endFill();
  // A mask of no width hides the whole battle until it is widened.
  maskshape->setScaleX(0);
  addChild(maskshape);
  setMask(maskshape);
  // Saved after the turn values are reset above, so the record describes the first turn.
  sodataFunc(1);
  txt = battletxt::intro();
}

void Battle::start_continue() {
  ga->sebgm->bgmstopf();
  ga->sebgm->bgmstartf(5, BossSyu);
  mode = 1050;
  eneBit->setY(eneysyokiiti);
  setGaugeRows(400);
  // Loading comes before tmyhp and the two gauge calls, which must see the restored hit points. It
  // can also set savedStateBad, which is why safeEnd_ is worked out again below.
  sodataFunc(0);
  renzokukaisu = 1;
  addChild(efSp);
  tmyhp = myhp;
  myhpFunc();
  enehpFunc();
  safeEnd_ = safeEnd_ || savedStateBad;
  txt = safeEnd_ ? battletxt::savedBattleLost() : battletxt::resume();
}

// With 1 it writes the battle and flushes it; with any other value it reads it back.
void Battle::sodataFunc(int32_t syu) {
  auto& so = *ga->sodata->so;
  if (syu == 1) {
    so.set("whichTurn", whichTurn);
    so.set("kaihukuNextTurnOn", kaihukuNextTurnOn);
    so.set("TurnEndCount", TurnEndCount);
    so.set("g", ga->gdata->g);
    so.set("myhp", myhp);
    so.set("enehp", enehp);
    so.set("getItemSyu", getItemSyu);
    so.set("getItemlistnum", getItemlistnum);
    ga->sodata->flush();
    return;
  }
  // Read back with every value checked: a value out of its range ends the battle safely.
  battle::SavedBattleIn in;
  in.whichTurn = so.getInt("whichTurn");
  in.kaihukuNextTurnOn = so.getBool("kaihukuNextTurnOn");
  in.TurnEndCount = so.getInt("TurnEndCount");
  in.myhp = so.getInt("myhp");
  in.enehp = so.getInt("enehp");
  in.getItemSyu = so.getInt("getItemSyu");
  in.getItemlistnum = so.getInt("getItemlistnum");
  const battle::SavedBattle s =
      battle::checkSavedBattle(in, myhpm, enehpm, [this](int32_t kind, int32_t id) { return itemExists(kind, id); });
  whichTurn = s.whichTurn;
  kaihukuNextTurnOn = s.kaihukuNextTurnOn;
  TurnEndCount = s.TurnEndCount;
  myhp = s.myhp;
  enehp = s.enehp;
  getItemSyu = s.getItemSyu;
  getItemlistnum = s.getItemlistnum;
  for (const auto& p : s.problems) Trace::line("Battle: saved " + p);
  // One bad value is enough to give up the whole saved battle.
  if (!s.problems.empty()) savedStateBad = true;
}

void Battle::gamenMMU(MouseEvent&) {
  if (mode >= 1001 && mode <= 1010) {
    ga->sebgm->okstart();
    mode = 1;
    txt = "";
  } else if (mode >= 1050 && mode <= 1060) {
    ga->sebgm->okstart();
    // This check comes before resumeMode, so a battle marked unusable does not enter the fight.
    if (safeEnd_) return safeEnd();
    mode = battle::resumeMode(enehp, myhp);
    txt = "";
  } else if (mode >= 1 && mode <= 20) {
    // The release that closed the pause layer arrives here too; it uses up the flag instead of
    // opening the layer again.
    if (pauseEnd) {
      pauseEnd = false;
    } else if (pausesp && !pausesp->on) {
      pauseOpen();
    }
  } else if (mode == 120) {
    BattleEnd(0);
  } else if (mode == 170) {
    BattleEnd(1);
  }
}

void Battle::pauseOpen() {
  ga->sebgm->okstart();
  pausesp->on = true;
  // Only EEF stops, which holds the fight still; textEEF stays attached.
  removeEventListener(Event::ENTER_FRAME, this, &Battle::EEF);
  running_ = false;
  // Worked out at each opening from the money held now. The layer shows this figure and kaihukuMMU
  // charges the same one.
  kaihukuCostG = battle::healCost(ga->gdata->g, myhpm);
  pausesp->start(kaihukuCostG, ga->gdata->g, kaihukuNextTurnOn, myhp);
  pausesp->kaihukuButton->addEventListener(MouseEvent::MOUSE_UP, this, &Battle::kaihukuMMU);
  pausesp->sentousaikaiButton->addEventListener(MouseEvent::MOUSE_UP, this, &Battle::sentousaikaiMMU);
  addChild(pausesp);
}

void Battle::pauseClose() {
  // The same release goes on to the screen's handler, which must not reopen the layer.
  pauseEnd = true;
  pausesp->on = false;
  addEventListener(Event::ENTER_FRAME, this, &Battle::EEF);
  running_ = true;
  pausesp->kaihukuButton->removeEventListener(MouseEvent::MOUSE_UP, this, &Battle::kaihukuMMU);
  pausesp->sentousaikaiButton->removeEventListener(MouseEvent::MOUSE_UP, this, &Battle::sentousaikaiMMU);
  removeChild(pausesp.get());
}

// Takes the money now but only sets a flag for the healing; myhp is not changed here.
void Battle::kaihukuMMU(MouseEvent&) {
  if (!pausesp || !pausesp->on || !pausesp->healForSale()) return;
  ga->sebgm->okstart();
  kaihukuNextTurnOn = true;
  ga->gdata->g = toInt(double(ga->gdata->g) - kaihukuCostG);
  pauseClose();
}

void Battle::sentousaikaiMMU(MouseEvent&) {
  if (!pausesp || !pausesp->on) return;
  ga->sebgm->okstart();
  pauseClose();
}

void Battle::stopHandlers() {
  if (listening_) {
    if (Stage* st = ga->stage()) st->removeEventListener(MouseEvent::MOUSE_UP, this, &Battle::gamenMMU);
    listening_ = false;
  }
  removeEventListener(Event::ENTER_FRAME, this, &Battle::EEF);
  removeEventListener(Event::ENTER_FRAME, this, &Battle::textEEF);
  running_ = false;
}

void Battle::BattleEnd(int32_t tmysibou) {
  if (pausesp) {
    if (pausesp->parent()) removeChild(pausesp.get());
    pausesp.reset();
  }
  // 0 is a win and earns the item, if there is one; gamenMMU passes 1 for a loss.
  mysibou = tmysibou;
  if (mysibou == 0 && getItemSyu != -1) {
    auto& d = *ga->gdata;
    std::vector<int32_t>* v = getItemSyu == 0 ? &d.ItemBUKIKazu : getItemSyu == 1 ? &d.ItemBOUGUKazu : &d.ItemAKUSEKazu;
    // An index outside the list adds nothing.
    if (getItemlistnum >= 0 && getItemlistnum < int32_t(v->size())) (*v)[getItemlistnum] += 1;
  }
  // Handlers are off and mode is 0 before the stage map is told, so another tap cannot end the
  // battle twice and add the item again.
  stopHandlers();
  mode = 0;
  if (ga->stagemap) ga->stagemap->RestartToBattleFunc(mysibou, BossSyu);
}

// A saved battle that cannot be resumed ends without a fight and without costing anything:
// the point spent on it comes back and no defeat is counted.
void Battle::safeEnd() {
  auto& d = *ga->gdata;
  d.nokoriBattleTimes = std::max(0, d.nokoriBattleTimes - 1);
  getItemSyu = getItemlistnum = -1;
  // Cleared before BattleEnd, which passes it on to the stage map.
  BossSyu = -1;
  if (ga->gamesavedata) ga->gamesavedata->losebattle -= 1;  // the field counts the return as a loss
  BattleEnd(1);
}

void Battle::BattleEnd2() {
  if (itemBit) {
    if (itemBit->parent()) itemBit->parent()->removeChild(itemBit.get());
    itemBit->setBitmapData(nullptr);
    itemBit.reset();
    if (BattleResultItemEn && BattleResultItemEn->parent()) BattleResultItemEn->parent()->removeChild(BattleResultItemEn.get());
    BattleResultItemEn.reset();
  }
  if (battleresultMc) {
    battleresultMc->removeChildren();
    if (battleresultMc->parent()) removeChild(battleresultMc.get());
    battleresultMc.reset();
  }
  efSp->LvUpTextEnd();
  eneDataUnLoad();
  setMask(nullptr);
  if (maskshape && maskshape->parent()) removeChild(maskshape.get());
  maskshape.reset();
  stopHandlers();
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
}

// A missing or empty row leaves the picture as it is, and col is held to the row's ends: col 9 in
// a row of four shows frame 3.
void Battle::heroFrame(int32_t row, int32_t col) {
  if (row < 0 || row >= int32_t(SBitDV.size())) return;
  const auto& r = SBitDV[row];
  if (r.empty()) return;
  const auto& bd = r[std::clamp(col, 0, int32_t(r.size()) - 1)];
  if (SBit->bitmapData() != bd) SBit->setBitmapData(bd);
}

}  // namespace zen
