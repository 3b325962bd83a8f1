/*
 * Puts a message, a typing area of fixed height and two buttons on a frame sized from the message.
 * Sending runs the callback with the text through choseOk before finish; going back skips the
 * callback.
 */
#include "toolkit/SelectInputDialog2.h"

#include <algorithm>

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/InputFieldMaker.h"
#include "toolkit/Tool_Text.h"

namespace zen {

std::function<void()> SelectInputDialog2::OkSeFunc;

SelectInputDialog2::SelectInputDialog2(Func f, const std::string& str, int32_t limit, const std::string& start)
    : TextEntryDialog(std::move(f)) {
  auto msg = makeMessage(str, limit, 556);
  int32_t m = std::max(toInt(msg->height()), 48);

  inputTF = makeTypingField(24, true, start, limit);
  inputTF->setX(12);
  inputTF->setY(8 + msg->height());
  inputTF->setWidth(556);
  inputTF->setHeight(432);
  // A message of 48 or less gives m = 480: the frame is 636 high, send stands at 492 and back at
  // 564, ending 12 above the bottom edge.
  m += 432;

  frame(30, m + 156, 580, 568, m + 144);
  addChild(msg);
  addChild(inputTF);
  const std::string send = L::Str("OK/SEND", "OK/SEND", "OK/SEND", "OK/SEND", "OK/SEND", "ENVIAR", "OK/SEND");
  addOk(make<BlButton>(130, m + 12, 320, 60, Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, send)));
  back = addChild(make<BlButton>(130, m + 84, 320, 60, Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, L::modoru())));
}

void SelectInputDialog2::onRelease(MouseEvent& e) {
  // Back passes nullptr in place of OkSeFunc.
  if (choseOk(e)) finish(OkSeFunc);
  else if (back && e.target() == back.get()) finish(nullptr);
}

void SelectInputDialog2::dropChoices() {
  // The base releases the callback and the send button; this class adds just its back button.
  TextEntryDialog::dropChoices();
  back.reset();
}

}  // namespace zen
