#include "battle/Battle.h"

#include <algorithm>
#include <string>

#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/store/KeyValueStore.h"
#include "toolkit/Tool_Text.h"

namespace zen {

Battle::Battle(Game* g) : ga(g), enedata(std::make_unique<EneData>(this)) {}

void Battle::eneDataLoad(int32_t tBounasSyu, int32_t tmap, int32_t tlv, int32_t SaveSyu, int32_t tBossSyu) {
  BounasSyu = tBounasSyu;
  map = tmap;
  lv = tlv;
  const auto& g = *ga->gdata;
  myhp = g.hp + g.ehp;
  myatk = g.atk + g.eatk;
  mydef = g.def + g.edef;
  myspeed = g.speed + g.espeed;
  myluk = g.luk + g.eluk;
  auto& so = *ga->sodata->so;
  int32_t row = -1;
  BossSyu = tBossSyu;
  if (SaveSyu == 0) {
    BossSyu = so.getInt("Battle_BossSyu").value_or(-1);
    row = so.getInt("Battle_eneSyu").value_or(-1);
  }
  eneSyu = enedata->eneload(ga, BossSyu, map, lv, row);
  if (SaveSyu == 1) {
    so.set("Battle_BossSyu", BossSyu);
    so.set("Battle_eneSyu", eneSyu);
    ga->sodata->flush();
  }
}

void Battle::eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP,
                     int32_t G, std::vector<int32_t>, std::optional<EneDrop>, std::optional<EneDrop>,
                     std::optional<EneDrop>, std::optional<EneDrop>, std::optional<EneDrop>,
                     std::optional<EneDrop>) {
  const bool hard = ga->gdata->hardmode == 1;
  eneBitD_ = std::move(BitD);
  eneScale_ = bairitu;
  enehp = hard ? toInt(HP * 11.0) : HP;
  eneatk = hard ? toInt(ATK * 11.0) : ATK;
  eneG = hard ? toInt(G * 5.0) : G;
  int32_t T = 1;
  if (ga->stagemap) T = ga->stagemap->suitableLevel(map, lv);
  eneExp = enedata->tekiseiLvBai == -2 ? pEXP
                                       : ga->OneExpTableFunc(T) * enedata->tekiseiLvBai * (1 + pEXP / 50);
  if (eneExp < 0) eneExp = pEXP;
  if (hard) eneExp *= BossSyu < 32 ? 20 : 10;
  eneExp *= ga->gdata->expbairitu > 0 ? ga->gdata->expbairitu : 1;
  switch (BounasSyu) {
    case 0: enehp = toInt(enehp * 0.5 + 0.5); break;
    case 1: eneatk = toInt(eneatk * 0.5 + 0.5); break;
    case 3: eneG *= 2; break;
    case 4: eneG *= 3; break;
    case 5: eneG *= 4; break;
    case 6: eneG *= 7; break;
    case 7: eneExp *= 1.5; break;
    case 8: eneExp *= 2; break;
    default: break;
  }
  eneExp = std::floor(eneExp);
}

bool Battle::playerWins() const {
  // Blows exchanged until one side falls; the faster side strikes first.
  const double myDamage = std::max(1, myatk);
  const double eneDamage = std::max(1, eneatk - mydef / 2);
  const double myTurns = std::ceil(std::max(1, enehp) / myDamage);
  const double eneTurns = std::ceil(std::max(1, myhp) / eneDamage);
  return myspeed >= 0 ? myTurns <= eneTurns : myTurns < eneTurns;
}

void Battle::startFormat() {
  removeChildren();
  ga->addChild(std::static_pointer_cast<Battle>(self()));
  if (eneBitD_) {
    eneBit_ = make<Bitmap>(eneBitD_);
    eneBit_->setScaleX(eneScale_);
    eneBit_->setScaleY(eneScale_);
    eneBit_->setX((640 - eneBitD_->width() * eneScale_) / 2);
    eneBit_->setY(260);
    addChild(eneBit_);
  }
  log_ = Tool_Text::TFCENTERGet(0, 640, 640, 1, 32, 0xFFFFFF);
  addChild(log_);
  // The whole screen takes the touch: a press and its release anywhere below the top band. A
  // finger still held from walking when the battle began does not count.
  pressed_ = false;
  if (Stage* st = ga->stage()) {
    st->addEventListener(MouseEvent::MOUSE_DOWN, this, &Battle::MMD);
    st->addEventListener(MouseEvent::MOUSE_UP, this, &Battle::MMU);
  }
  graphics().clear();
  graphics().beginFill(0x000000, 0.35);
  graphics().drawRect(0, 100, 640, 860);
  graphics().endFill();
}

void Battle::start_new() {
  ga->sebgm->bgmstartf(5, BossSyu);
  whichTurn = 0;
  log_->setText(L::Str("タッチで戦闘開始", "Touch to fight") + "\nHP " + std::to_string(enehp) + "  ATK " +
                std::to_string(eneatk));
  sodataFunc(1);
}

void Battle::start_continue() {
  ga->sebgm->bgmstartf(5, BossSyu);
  sodataFunc(0);
  whichTurn = 0;
  log_->setText(L::Str("タッチで再開", "Touch to resume") + "\nHP " + std::to_string(enehp) + "  ATK " +
                std::to_string(eneatk));
}

void Battle::sodataFunc(int32_t syu) {
  auto& so = *ga->sodata->so;
  if (syu == 1) {
    so.set("whichTurn", whichTurn);
    so.set("myhp", myhp);
    so.set("enehp", enehp);
    so.set("g", ga->gdata->g);
    ga->sodata->flush();
  } else {
    myhp = so.getInt("myhp").value_or(myhp);
    enehp = so.getInt("enehp").value_or(enehp);
  }
}

void Battle::MMD(MouseEvent& e) {
  pressed_ = ga->globalToLocal({e.stageX, e.stageY}).y >= 100;
}

void Battle::MMU(MouseEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  if (whichTurn == 0) {
    resolve();
  } else {
    finish();
  }
}

void Battle::resolve() {
  auto& g = *ga->gdata;
  const bool win = playerWins();
  mysibou = win ? 0 : 1;
  whichTurn = 1;
  std::string text;
  if (win) {
    double gained = eneExp;
    int32_t levels = 0;
    while (g.onenextexp > 0 && gained >= g.onenextexp - g.exp) {
      gained -= g.onenextexp - g.exp;
      g.exp = 0;
      g.lvupFunc();
      ++levels;
      if (levels > 100000) break;
    }
    g.exp += gained;
    g.g += eneG;
    g.sumg += eneG;
    if (BossSyu >= 0 && BossSyu <= 24) {
      const int32_t back = 2 + toInt(6 * Random::next());
      g.nokoriBattleTimes = std::max(0, g.nokoriBattleTimes - std::min(back, 7));
    }
    text = L::Str("勝利!", "YOU WIN!") + "\nEXP " + formatNumber(eneExp) + "  " + std::to_string(eneG) + "G";
    if (levels > 0) text += "\nLV UP +" + std::to_string(levels);
  } else {
    g.nokoriBattleTimes = std::min(g.MAXnokoriBattleTimes, g.nokoriBattleTimes + (g.hardmode == 1 ? 4 : 2));
    g.deadcount += 1;
    text = L::Str("敗北...", "YOU LOSE...");
  }
  log_->setText(text);
  sodataFunc(1);
  g.sodataFunc_Status(1);
}

void Battle::stopTouches() {
  if (Stage* st = ga->stage()) {
    st->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Battle::MMD);
    st->removeEventListener(MouseEvent::MOUSE_UP, this, &Battle::MMU);
  }
}

void Battle::finish() {
  stopTouches();
  if (ga->stagemap) ga->stagemap->RestartToBattleFunc(mysibou, BossSyu);
}

void Battle::BattleEnd2() {
  stopTouches();
  if (eneBit_) removeChild(eneBit_.get());
  eneBit_.reset();
  eneBitD_.reset();
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
}

}  // namespace zen
