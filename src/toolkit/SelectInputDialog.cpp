#include "toolkit/SelectInputDialog.h"

#include <algorithm>

#include "core/Const.h"
#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "toolkit/InputFieldMaker.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

std::function<void()> SelectInputDialog::OkSeFunc;

SelectInputDialog::SelectInputDialog(Func f, const std::string& str, int32_t limit, const std::string& start)
    : yesfunc(std::move(f)) {
  auto msg = Tool_Text::TFLEFTGet(12, 8, 1, 20, 0xFFFFFF, str + "\n" + lengthLine(limit));
  msg->setWordWrap(true);
  msg->setWidth(396);
  int32_t m = std::max(toInt(msg->height()), 48);

  inputTF = makeTypingField(28, false, start, limit);
  inputTF->setAutoSize(TextFieldAutoSize::Left);
  const double fieldH = inputTF->height();  // one line of the starting text, then fixed
  inputTF->setAutoSize(TextFieldAutoSize::None);
  inputTF->setX(12);
  inputTF->setY(8 + msg->height());
  inputTF->setWidth(396);
  inputTF->setHeight(fieldH);
  m = toInt(m + fieldH);

  double T = m + 84;
  if (T <= 520) {
    m += 8;
    T += 8;
  }
  T_ = T;
  setX(110);
  setY(std::max(Const::AppH() / 2.0 - 40 - T / 2, 120.0));
  dim(0.25, -x(), -y());

  addChild(make<WindowBackWallSh>(0, 0, 420, toInt(T)));
  auto band = make<Shape>();
  band->graphics().beginFill(0xEEEEEE, 0.2);
  band->graphics().drawRect(6, 6, 408, m + 72);
  band->graphics().endFill();
  addChild(band);
  addChild(msg);
  addChild(inputTF);
  yes = make<BlButton>(90, m + 12, 240, 60,
                       Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, L::Str("はい", "OK")));
  if (!yesfunc) {
    yes->setAlpha(0.5);
    yes->setMouseEnabled(false);
  }
  addChild(yes);
}

void SelectInputDialog::onRelease(MouseEvent& e) {
  if (!yes || e.target() != yes.get() || !yesfunc) return;
  yesfunc(inputTF->text());
  finish(OkSeFunc);
}

void SelectInputDialog::dropChoices() {
  yesfunc = nullptr;
  yes.reset();
}

}  // namespace zen
