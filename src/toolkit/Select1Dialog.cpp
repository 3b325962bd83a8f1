/*
 * Stacks a wrapped message and a button, both placed from the message's measured height, and on a
 * release over the button runs the callback before finish.
 */
#include "toolkit/Select1Dialog.h"

#include <algorithm>

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/Tool_Text.h"

namespace zen {

Select1Dialog::Func Select1Dialog::OkSeFunc;

Select1Dialog::Select1Dialog(const std::string& str, Func func, const std::string& blStr, bool backWindow,
                             int32_t w, int32_t strFontSyu)
    : Func_(std::move(func)) {
  const int32_t t = textOffset();
  auto msg = Tool_Text::TFLEFTGet(10, 8 + t, strFontSyu < 0 ? L::FontNum() : strFontSyu, 22, 0xFFFFFF, str, t);
  msg->setWordWrap(true);
  msg->setWidth(w - 20);
  // Word wrap and width must be set before the height is read. A message 22 high gives max(42, 48)
  // = 48, one 100 high gives 120.
  const int32_t b = std::max(toInt(msg->height() + 20), 48);
  Bl_ = make<BlButton>(toInt(0.2 * w), b, toInt(0.6 * w), 56, Tool_Text::TFBlGet(38, defaultLabel(blStr)));
  band(8, 8, w - 16, b + 56);
  showPanel(w, b + 72, 120, {msg, Bl_}, backWindow);
}

void Select1Dialog::onRelease(MouseEvent& e) {
  // After dropChoices the button is null, and a release does nothing.
  if (!Bl_ || e.target() != Bl_.get()) return;
  if (Func_) Func_();
  finish(OkSeFunc);
}

void Select1Dialog::dropChoices() {
  Func_ = nullptr;
  Bl_.reset();
}

}  // namespace zen
