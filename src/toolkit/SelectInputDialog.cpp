/*
 * Measures the message and one line of the typing field first, then derives the frame's height and
 * the button's place from them. The frame goes in before the message, field and button, since
 * later children lie on top.
 */
#include "toolkit/SelectInputDialog.h"

#include <algorithm>

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/InputFieldMaker.h"
#include "toolkit/Tool_Text.h"

namespace zen {

std::function<void()> SelectInputDialog::OkSeFunc;

SelectInputDialog::SelectInputDialog(Func f, const std::string& str, int32_t limit, const std::string& start)
    : TextEntryDialog(std::move(f)) {
  auto msg = makeMessage(str, limit, 396);
  int32_t m = std::max(toInt(msg->height()), 48);

  inputTF = makeTypingField(28, false, start, limit);
  inputTF->setAutoSize(TextFieldAutoSize::Left);
  const double fieldH = inputTF->height();  // one line of the starting text, then fixed
  inputTF->setAutoSize(TextFieldAutoSize::None);
  inputTF->setX(12);
  // The field follows the message's real height, while m counts at least 48 for it.
  inputTF->setY(8 + msg->height());
  inputTF->setWidth(396);
  inputTF->setHeight(fieldH);
  m = toInt(m + fieldH);

  double T = m + 84;
  // A message of 48 and a field of 34 give m = 82 and T = 166; the extra 8 makes them 90 and 174,
  // with the button at y = 102.
  if (T <= 520) {
    m += 8;
    T += 8;
  }
  frame(110, T, 420, 408, m + 72);
  addChild(msg);
  addChild(inputTF);
  addOk(make<BlButton>(90, m + 12, 240, 60, Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, L::Str("はい", "OK"))));
}

void SelectInputDialog::onRelease(MouseEvent& e) {
  if (choseOk(e)) finish(OkSeFunc);
}

}  // namespace zen
