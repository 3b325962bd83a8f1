#include "menu/StMapMenu_sutetasu.h"

#include <string>

#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

namespace zen {

StMapMenu_sutetasu::StMapMenu_sutetasu(Game*, StMapMenu* menu) : menu_(menu) {
  text_ = Tool_Text::TFLEFTGet(80, 200, 1, 30, 0xFFFFFF);
  addChild(text_);
  backButton = make<BlButton>(120, 640, 400, 90, Tool_Text::TFBlGet(36, L::Str("戻る", "BACK")));
  addChild(backButton);
}

void StMapMenu_sutetasu::start() {
  const auto& g = *menu_->ga->gdata;
  text_->setText("LV " + std::to_string(g.lv) + "\n" + std::to_string(g.g) + "G\nEXP " + formatNumber(g.exp) +
                 " / " + formatNumber(g.onenextexp) + "\nHP " + std::to_string(g.hp) + "  ATK " +
                 std::to_string(g.atk) + "  DEF " + std::to_string(g.def) + "\nSPEED " + std::to_string(g.speed) +
                 "  LUK " + std::to_string(g.luk) + "\n" + L::Str("ステータスポイント ", "Status points ") +
                 std::to_string(g.stPt));
  menu_->addChild(std::static_pointer_cast<StMapMenu_sutetasu>(self()));
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_sutetasu::MMU);
}

void StMapMenu_sutetasu::endf() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_sutetasu::MMU);
  if (auto* p = parent()) p->removeChild(this);
}

void StMapMenu_sutetasu::MMU(MouseEvent& e) {
  if (e.target() != backButton.get()) return;
  Game* ga = menu_->ga;
  ga->sebgm->okstart();
  // No points are ever pending on this page yet; with none left the tutorial's blink ends.
  if (ga->gdata->stPt == 0 && ga->stagemap) ga->stagemap->tyuEnd();
  endf();
  menu_->top->startf();
}

}  // namespace zen
