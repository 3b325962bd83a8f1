/*
 * Supplies the steps a text-entry dialog is built from: the message is measured first, frame then
 * lays the ground, and the controls go on top. A subclass must set inputTF before choseOk can
 * succeed, because the text is read from it.
 */
#include "toolkit/TextEntryDialog.h"

#include <algorithm>

#include "core/Const.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "toolkit/InputFieldMaker.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

std::shared_ptr<TextField> TextEntryDialog::makeMessage(const std::string& str, int32_t limit, double wrap) {
  auto msg = Tool_Text::TFLEFTGet(12, 8, 1, 20, 0xFFFFFF, str + "\n" + lengthLine(limit));
  msg->setWordWrap(true);
  msg->setWidth(wrap);
  return msg;
}

void TextEntryDialog::frame(double x, double T, int32_t w, double bandW, double bandH) {
  T_ = T;
  setX(x);
  // If AppH is 960, a height of 200 gives y = 340, while 700 would give 90 and is held at 120.
  setY(std::max(Const::AppH() / 2.0 - 40 - T / 2, 120.0));
  // The position must be set first: the dimmer gets the opposite offset to cancel the dialog's own
  // shift.
  dim(0.25, -this->x(), -y());
  addChild(make<WindowBackWallSh>(0, 0, w, int32_t(T)));
  auto band = make<Shape>();
  band->graphics().beginFill(0xEEEEEE, 0.2);
  band->graphics().drawRect(6, 6, bandW, bandH);
  band->graphics().endFill();
  addChild(band);
}

void TextEntryDialog::addOk(std::shared_ptr<BlButton> ok) {
  yes = std::move(ok);
  if (!yesfunc) {
    yes->setAlpha(0.5);
    yes->setMouseEnabled(false);
  }
  addChild(yes);
}

bool TextEntryDialog::choseOk(MouseEvent& e) {
  // False tells the subclass not to finish.
  if (!yes || e.target() != yes.get() || !yesfunc) return false;
  yesfunc(inputTF->text());
  return true;
}

void TextEntryDialog::dropChoices() {
  yesfunc = nullptr;
  yes.reset();
}

}  // namespace zen
