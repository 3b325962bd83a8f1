/*
 * Stacks a close button with a paragraph, a two-column grid of seven languages and, when offered,
 * a second paragraph with the form button. Each block starts from the y the one before it left,
 * and the final y is the panel's height. Button and callback share an index, which onRelease
 * relies on.
 */
#include "toolkit/SelectDialogLangage.h"

#include "core/L.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "toolkit/Tool_Text.h"

namespace zen {

SelectDialogLangage::Func SelectDialogLangage::OkSeFunc;

namespace {
struct LanguageButton {
  const char* name;
  int32_t font;
  int32_t size;
  int32_t letterSpacing;
};
constexpr LanguageButton kLanguages[7] = {
    {"日本語", 1, 36, 0},   {"English", 1, 36, 0}, {"繁體中文", 4, 36, 0}, {"简体中文", 4, 36, 0},
    {"한국어", 5, 36, 0},   {"Español", 1, 36, 0}, {"Bahasa Indonesia", 1, 28, -1},
};
}  // namespace

SelectDialogLangage::SelectDialogLangage(std::vector<Func> funcV, std::vector<std::string> strV)
    : FuncV(std::move(funcV)) {
  // Shorter lists are padded, so the fixed indices 0 to 8 used below exist whatever the caller
  // passed.
  FuncV.resize(9);
  strV.resize(9);
  const bool withForm = static_cast<bool>(FuncV[1]);
  BlV.assign(withForm ? 9 : 8, nullptr);
  std::vector<std::shared_ptr<DisplayObject>> items;

  const std::string closeLabel = withForm ? L::toziru() : "閉じる";
  BlV[0] = make<BlButton>(304, 12, 223, 60, Tool_Text::TFBlGet(42, closeLabel, 0, 2, 1));
  items.push_back(BlV[0]);

  // Adds the text to the items and returns its height, from which the caller moves y on.
  auto paragraph = [&](int32_t y, const std::string& s) {
    auto tf = Tool_Text::TFLEFTGet(10, y, 1, 20, 0xFFFFFF, s, -2);
    tf->setWordWrap(true);
    tf->setWidth(524);
    items.push_back(tf);
    return tf->height();
  };
  int32_t y = toInt(76 + paragraph(76, strV[0]));
  band(8, 8, 528, y - 8);
  y += 8;

  const int32_t Y1 = y + 8;
  for (int k = 0; k < 7; ++k) {
    const auto& lb = kLanguages[k];
    // Even k goes left, odd k right, two to a row: k = 5 lands at x = 277, y = Y1 + 136, and k = 6
    // stands alone on the left of the fourth row.
    const int32_t bx = (k % 2 == 0) ? 16 : 277;
    const int32_t by = Y1 + 68 * (k / 2);
    auto bl = make<BlButton>(bx, by, 250, 56, Tool_Text::TFBlGet(lb.size, lb.name, 0, lb.letterSpacing, lb.font));
    if (!FuncV[k + 1]) bl->OffColorTME();
    BlV[k + 1] = bl;
    items.push_back(bl);
  }
  // The last row ends at Y1 + 260 and the band at Y1 + 268, so the next block starts 4 below the
  // band.
  band(8, Y1 - 12, 528, 280);
  y = Y1 + 272;

  if (withForm) {
    const int32_t top = y;
    y = toInt(y + paragraph(y, strV[8]) + 4);
    const std::string form = L::Str("FORM", "FORM", "FORM", "FORM", "FORM", "Corrección", "FORM");
    BlV[8] = make<BlButton>(108, y, 326, 56, Tool_Text::TFBlGet(36, form, 0, 0, 1));
    if (!FuncV[8]) BlV[8]->OffColorTME();
    items.push_back(BlV[8]);
    band(8, top, 528, y + 60 - top);
    y += 68;
  }
  showPanel(544, y, 110, items);
}

void SelectDialogLangage::onRelease(MouseEvent& e) {
  for (std::size_t i = 0; i < BlV.size(); ++i) {
    if (!BlV[i] || e.target() != BlV[i].get()) continue;
    // Close always closes, even if a caller forgot its callback.
    if (!FuncV[i] && i != 0) return;
    if (FuncV[i]) FuncV[i]();
    finish(OkSeFunc);
    return;
  }
}

void SelectDialogLangage::dropChoices() {
  FuncV.clear();
  BlV.clear();
}

}  // namespace zen
