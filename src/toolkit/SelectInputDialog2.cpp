#include "toolkit/SelectInputDialog2.h"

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

std::function<void()> SelectInputDialog2::OkSeFunc;

SelectInputDialog2::SelectInputDialog2(Func f, const std::string& str, int32_t limit, const std::string& start)
    : yesfunc(std::move(f)) {
  auto msg = Tool_Text::TFLEFTGet(12, 8, 1, 20, 0xFFFFFF, str + "\n" + lengthLine(limit));
  msg->setWordWrap(true);
  msg->setWidth(556);
  int32_t m = std::max(toInt(msg->height()), 48);

  inputTF = makeTypingField(24, true, start, limit);
  inputTF->setX(12);
  inputTF->setY(8 + msg->height());
  inputTF->setWidth(556);
  inputTF->setHeight(432);
  m += 432;

  const double T = m + 156;
  T_ = T;
  setX(30);
  setY(std::max(Const::AppH() / 2.0 - 40 - T / 2, 120.0));
  dim(0.25, -x(), -y());

  addChild(make<WindowBackWallSh>(0, 0, 580, toInt(T)));
  auto band = make<Shape>();
  band->graphics().beginFill(0xEEEEEE, 0.2);
  band->graphics().drawRect(6, 6, 568, m + 144);
  band->graphics().endFill();
  addChild(band);
  addChild(msg);
  addChild(inputTF);
  const std::string send = L::Str("OK/SEND", "OK/SEND", "OK/SEND", "OK/SEND", "OK/SEND", "ENVIAR", "OK/SEND");
  yes = make<BlButton>(130, m + 12, 320, 60, Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, send));
  back = make<BlButton>(130, m + 84, 320, 60, Tool_Text::TFLEFTGet(0, 0, 1, 38, 0xFFFFFF, L::modoru()));
  if (!yesfunc) {
    yes->setAlpha(0.5);
    yes->setMouseEnabled(false);
  }
  addChild(yes);
  addChild(back);
}

void SelectInputDialog2::onRelease(MouseEvent& e) {
  if (yes && e.target() == yes.get() && yesfunc) {
    yesfunc(inputTF->text());
    finish(OkSeFunc);
  } else if (back && e.target() == back.get()) {
    finish(nullptr);
  }
}

void SelectInputDialog2::dropChoices() {
  yesfunc = nullptr;
  yes.reset();
  back.reset();
}

}  // namespace zen
