/*
 * Walks the rows from top to bottom with one running y, which places each text and button and ends
 * as the panel's height. FuncV and BlV share the row index, so a release finds its button in one
 * and its callback in the other.
 */
#include "toolkit/SelectDialog.h"

#include <algorithm>

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/Tool_Text.h"

namespace zen {

SelectDialog::Func SelectDialog::OkSeFunc;
const SelectDialog::Func SelectDialog::notFunc = [] {};

SelectDialog::SelectDialog(std::vector<Func> funcV, Texts blstrV, Texts strV, int32_t w)
    : FuncV(std::move(funcV)) {
  const int32_t t = textOffset();
  const std::size_t rows = std::max(strV.size(), blstrV.size());
  int32_t lastLabel = -1;
  for (std::size_t i = 0; i < blstrV.size(); ++i)
    if (blstrV[i]) lastLabel = int32_t(i);
  // Missing callbacks become empty and surplus ones are dropped, so every row index is valid in
  // both vectors.
  FuncV.resize(rows);
  BlV.assign(rows, nullptr);

  std::vector<std::shared_ptr<DisplayObject>> items;
  int32_t y = 8;
  for (std::size_t i = 0; i < rows; ++i) {
    const int32_t top = y;
    if (i < strV.size() && strV[i]) {
      y += t;
      auto tf = Tool_Text::TFLEFTGet(10, y, L::FontNum(), 20, 0xFFFFFF, *strV[i], t);
      tf->setWordWrap(true);
      tf->setWidth(w - 20);
      items.push_back(tf);
      y = toInt(y + tf->height());
    }
    if (i < blstrV.size() && blstrV[i]) {
      y += 6;
      auto bl = make<BlButton>(toInt(0.2 * w), y, toInt(0.6 * w), 56,
                               Tool_Text::TFBlGet(36, defaultLabel(*blstrV[i])));
      if (!FuncV[i]) bl->OffColorTME();
      BlV[i] = bl;
      items.push_back(bl);
      y += 68;
      // For a first row with just a button, top = 8 and y = 82: the band is 70 high and ends at
      // 78, 4 above the next row. The last button adds 4 more, leaving 8 below its band.
      band(8, top, w - 16, y - top - 4);
      if (int32_t(i) == lastLabel) y += 4;
    }
  }
  showPanel(w, y, 120, items);
}

void SelectDialog::onRelease(MouseEvent& e) {
  for (std::size_t i = 0; i < BlV.size(); ++i) {
    if (BlV[i] && e.target() == BlV[i].get() && FuncV[i]) {
      FuncV[i]();
      finish(OkSeFunc);
      return;
    }
  }
}

void SelectDialog::dropChoices() {
  FuncV.clear();
  BlV.clear();
}

}  // namespace zen
