#include "menu/StMapMenu_top.h"

#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_sutetasu.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

StMapMenu_top::StMapMenu_top(StMapMenu* menu) : menu_(menu) {
  BV0 = make<BlButton>(120, 260, 400, 90, Tool_Text::TFBlGet(36, L::Str("ステータス振り分け", "STATUS")));
  titleButton = make<BlButton>(120, 400, 400, 90, Tool_Text::TFBlGet(36, L::Str("タイトルへ", "TITLE")));
  closeButton = make<BlButton>(120, 540, 400, 90, Tool_Text::TFBlGet(36, L::Str("閉じる", "CLOSE")));
  addChild(BV0);
  addChild(titleButton);
  addChild(closeButton);
}

void StMapMenu_top::start() {
  menu_->addChild(std::static_pointer_cast<StMapMenu_top>(self()));
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
}

void StMapMenu_top::endf() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
  if (auto* p = parent()) p->removeChild(this);
}

void StMapMenu_top::topBV0ColorSet(const ColorTransform& c) { BV0->setColorTransform(c); }

void StMapMenu_top::MMU(MouseEvent& e) {
  Game* ga = menu_->ga;
  if (e.target() == BV0.get()) {
    ga->sebgm->okstart();
    endf();
    menu_->sutetasu->start();
  } else if (e.target() == closeButton.get()) {
    ga->sebgm->okstart();
    removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
    menu_->closeStart();
  } else if (e.target() == titleButton.get()) {
    ga->sebgm->okstart();
    StMapMenu* m = menu_;
    ga->addChild(make<Select2YNDialog>(L::Str("タイトルに戻りますか？", "Return to the title?"),
                                       [m] { m->goTitle(); }, nullptr, L::Str("はい", "OK"),
                                       L::Str("いいえ", "NO")));
  }
}

}  // namespace zen
