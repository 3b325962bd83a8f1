/*
 * Builds a question over two buttons whose places follow from the question's wrapped height. A
 * release is matched against the buttons by target; the chosen callback runs first, then finish,
 * and a release elsewhere leaves the dialog open.
 */
#include "toolkit/Select2YNDialog.h"

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

Select2YNDialog::Func Select2YNDialog::OkSeFunc;

// An absent func2 becomes the empty notFunc, because calling an empty std::function would throw.
Select2YNDialog::Select2YNDialog(const std::string& str1, Func func1, Func func2, const std::string& blstr1,
                                 const std::string& blstr2)
    : Func1(std::move(func1)), Func2(func2 ? std::move(func2) : SelectDialog::notFunc) {
  const int32_t t = textOffset();
  auto q = Tool_Text::TFLEFTGet(10, 8 + t, L::FontNum(), 20, 0xFFFFFF, str1, t);
  q->setWordWrap(true);
  q->setWidth(428);
  // With t = 0 and a question 40 high, y1 = 53: yes at 53, no at 125, the panel 193 high.
  const int32_t y1 = toInt(8 + t + q->height() + 5);
  Bl1 = make<BlButton>(89, y1, 268, 56, Tool_Text::TFLEFTGet(0, 0, 1, 36, 0xFFFFFF, defaultLabel(blstr1)));
  if (!Func1) Bl1->OffColorTME();
  Bl2 = make<BlButton>(89, y1 + 72, 268, 56, Tool_Text::TFLEFTGet(0, 0, 1, 36, 0xFFFFFF, defaultLabel(blstr2)));
  band(8, 8, 432, y1 + 56);
  band(8, y1 + 68, 432, 64);
  showPanel(448, y1 + 140, 120, {q, Bl1, Bl2});
}

void Select2YNDialog::onRelease(MouseEvent& e) {
  if (Bl1 && e.target() == Bl1.get() && Func1) {
    Func1();
  } else if (Bl2 && e.target() == Bl2.get()) {
    Func2();
  } else {
    return;
  }
  finish(OkSeFunc);
}

void Select2YNDialog::dropChoices() {
  Func1 = Func2 = nullptr;
  Bl1.reset();
  Bl2.reset();
}

}  // namespace zen
