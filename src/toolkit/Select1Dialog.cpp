#include "toolkit/Select1Dialog.h"

#include <algorithm>

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

Select1Dialog::Func Select1Dialog::OkSeFunc;

Select1Dialog::Select1Dialog(const std::string& str, Func func, const std::string& blStr, bool backWindow,
                             int32_t w, int32_t strFontSyu)
    : Func_(std::move(func)) {
  panel_ = make<Sprite>();
  const int32_t t = textOffset();
  auto msg = Tool_Text::TFLEFTGet(10, 8 + t, strFontSyu < 0 ? L::FontNum() : strFontSyu, 22, 0xFFFFFF, str, t);
  msg->setWordWrap(true);
  msg->setWidth(w - 20);
  const int32_t b = std::max(toInt(msg->height() + 20), 48);
  Bl_ = make<BlButton>(toInt(0.2 * w), b, toInt(0.6 * w), 56, Tool_Text::TFBlGet(38, defaultLabel(blStr)));
  panel_->graphics().beginFill(0xFFFFFF, 0.25);
  panel_->graphics().drawRect(8, 8, w - 16, b + 56);
  panel_->graphics().endFill();
  H_ = b + 72;
  panel_->setX((640 - w) / 2.0);
  panel_->setY(panelY(H_, 120));
  dim(0.5);
  if (backWindow) panel_->addChild(make<WindowBackWallSh>(0, 0, w, toInt(H_)));
  panel_->addChild(msg);
  panel_->addChild(Bl_);
  addChild(panel_);
}

void Select1Dialog::onRelease(MouseEvent& e) {
  if (!Bl_ || e.target() != Bl_.get()) return;
  if (Func_) Func_();
  finish(OkSeFunc);
}

void Select1Dialog::dropChoices() {
  Func_ = nullptr;
  Bl_.reset();
}

}  // namespace zen
