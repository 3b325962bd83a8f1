#include "battle/GameOver.h"

#include <string>

#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "field/StageMap.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {

GameOver::GameOver(Game* g) : ga(g) {}

void GameOver::startf() {
  const auto& g = *ga->gdata;
  const auto& rec = *ga->gamesavedata;
  graphics().clear();
  graphics().beginFill(0x101020, 0.92);
  graphics().drawRect(0, 100, 640, Const::AppH() - 100);
  graphics().endFill();
  const int32_t hero = g.heronum;
  const int32_t before = hero >= 0 && hero < static_cast<int32_t>(rec.kyarakutaKozinExp.size())
                             ? GameSaveData::getkyaraLv(rec.kyarakutaKozinExp[hero])
                             : 0;
  const int32_t after = hero >= 0 && hero < static_cast<int32_t>(rec.kyarakutaKozinExp.size())
                            ? GameSaveData::getkyaraLv(rec.kyarakutaKozinExp[hero] + g.lv)
                            : 0;
  int32_t bosses = 0;
  for (int32_t i = 0; i < 32 && i < static_cast<int32_t>(g.bossHanteiV.size()); ++i)
    if (g.bossHanteiV[i] == 1) ++bosses;
  std::string s = L::Str("ゲーム終了", "GAME OVER") + "\n\nLV " + std::to_string(g.lv) + "\n" +
                  L::Str("キャラクターLV ", "Character LV ") + std::to_string(before) + " -> " +
                  std::to_string(after);
  if (!rec.okKyaraLvUp()) s += "\n" + L::Str("キャラクターLVは上限です", "Character LV is at its limit");
  s += "\n" + L::Str("倒したボス ", "Bosses beaten ") + std::to_string(bosses) + "\n\n" +
       L::Str("タッチでタイトルへ", "Touch to return to the title");
  text_ = Tool_Text::TFCENTERGet(0, 260, 640, 1, 32, 0xFFFFFF, s);
  addChild(text_);
  ga->addChild(std::static_pointer_cast<GameOver>(self()));
  setAlpha(0.25);
  addEventListener(Event::ENTER_FRAME, this, &GameOver::fadeIn);
  pressed_ = false;
  if (Stage* st = ga->stage()) {
    st->addEventListener(MouseEvent::MOUSE_DOWN, this, &GameOver::MMD);
    st->addEventListener(MouseEvent::MOUSE_UP, this, &GameOver::MMU);
  }
  ga->sebgm->bgmstartf(15);
}

void GameOver::fadeIn(Event&) {
  setAlpha(alpha() + 0.1);
  if (alpha() >= 1) {
    setAlpha(1);
    removeEventListener(Event::ENTER_FRAME, this, &GameOver::fadeIn);
  }
}

void GameOver::MMD(MouseEvent& e) { pressed_ = ga->globalToLocal({e.stageX, e.stageY}).y >= 100; }

void GameOver::MMU(MouseEvent&) {
  if (pressed_ && alpha() >= 1) endf();
  pressed_ = false;
}

void GameOver::endf() {
  if (ending_) return;
  ending_ = true;
  if (Stage* st = ga->stage()) {
    st->removeEventListener(MouseEvent::MOUSE_DOWN, this, &GameOver::MMD);
    st->removeEventListener(MouseEvent::MOUSE_UP, this, &GameOver::MMU);
  }
  removeEventListener(Event::ENTER_FRAME, this, &GameOver::fadeIn);
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  g.EndGame();
  rec.gameovercount += 1;
  if (rec.gameovercountV.size() < 50) rec.gameovercountV.resize(50, 0);
  for (size_t i = rec.gameovercountV.size() - 1; i > 0; --i) rec.gameovercountV[i] = rec.gameovercountV[i - 1];
  rec.gameovercountV[0] = rec.gameovercount;
  rec.gameItemEquip = g.ItemEquip;
  rec.gameItemBUKIKazu = g.ItemBUKIKazu;
  rec.gameItemBOUGUKazu = g.ItemBOUGUKazu;
  rec.gameItemAKUSEKazu = g.ItemAKUSEKazu;
  rec.gameItemEquipSetLockOkNum = g.ItemEquipSetLockOkNum;
  rec.gameItemEquipSetNum = g.ItemEquipSetNum;
  rec.gameItemEquipSet1 = g.ItemEquipSet1;
  rec.gameItemEquipSet2 = g.ItemEquipSet2;
  rec.gameItemEquipSet3 = g.ItemEquipSet3;
  rec.gameItemEquipSet4 = g.ItemEquipSet4;
  rec.gameItemEquipSet5 = g.ItemEquipSet5;
  if (rec.kyarakutalv != 0) rec.addExpKyarakutaKozinExp(g.lv);
  rec.sodataFunc(1);
  g.sodataFunc_Status(1);
  auto keep = std::static_pointer_cast<GameOver>(self());
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
  if (ga->stagemap) ga->stagemap->EndToMenuGoToTitleFunc();
}

}  // namespace zen
