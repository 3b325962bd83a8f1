/*
 * Shows the sets panel, as a small box with one expand button or as a wide box with five set
 * buttons, and switches or sells sets from it. start hangs the panel on the equipment screen and
 * listens for MOUSE_UP, MMU sorts each release into expand, minimise, switchTo or offerSet, and
 * end undoes what start did. The current set and the number of bought ones live in GData, so show
 * reads them afresh whenever it redraws. A purchase happens later, inside the dialog's yes
 * function, which ends by calling show.
 */
#include "menu/StMapMenu_soubiSet.h"

#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "menu/SoubiShopRules.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_soubiTexts.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

namespace {
// During a run the banner covers the top 100 of the screen, the field menu included, so the
// panel's windows hang 100 lower than the top of the screen would put them: at 160, not 60.
constexpr int32_t kTop = 160;

// Gives null for k outside 0 to 4, which lets switchTo leave before it indexes the buttons with a
// bad number.
std::vector<int32_t>* setOf(GData& g, int32_t k) {
  switch (k) {
    case 0: return &g.ItemEquipSet1;
    case 1: return &g.ItemEquipSet2;
    case 2: return &g.ItemEquipSet3;
    case 3: return &g.ItemEquipSet4;
    case 4: return &g.ItemEquipSet5;
    default: return nullptr;
  }
}
}  // namespace

StMapMenu_soubiSet::StMapMenu_soubiSet(Game* g, StMapMenu_soubi* p) : ga(g), par(p) {
  syousaihyouziB = make<BlButton>(360, kTop + 14, 260, 66,
                                  Tool_Text::TFBlGet(L::Int(20, 15, 20, 20, 20, 15, 15), soubitxt::expandButton(), 0, 0, -1));
  syukusyouhyouziB = make<BlButton>(538, kTop + 12, 76, 56, Tool_Text::TFBlGet(20, soubitxt::minimiseButton(), 0, 0, 1));
  // The buttons are 96 wide at a step of 102, so the fifth runs from 438 to 534 and ends just left
  // of the minimise button at 538.
  for (int32_t i = 0; i < 5; ++i)
    soubiSetNumBV[static_cast<size_t>(i)] =
        make<BlButton>(30 + i * 102, kTop + 12, 96, 56, Tool_Text::TFBlGet(24, soubitxt::setButton(i + 1), 0, 0, 1));
  setumeiTF = Tool_Text::TFLEFTGet(34, kTop + 78, -1, 18, 0xFFFFFF, soubitxt::setsDescription());
}

StMapMenu_soubiSet::~StMapMenu_soubiSet() = default;

void StMapMenu_soubiSet::start() {
  par->addChild(std::static_pointer_cast<StMapMenu_soubiSet>(self()));
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubiSet::MMU);
  show();
}

void StMapMenu_soubiSet::end() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubiSet::MMU);
  if (auto* p = parent()) p->removeChild(this);
}

void StMapMenu_soubiSet::show() {
  // A null windowback means nothing has been drawn yet. The buttons and the description survive
  // removeChildren because the members hold them too.
  if (windowback) removeChildren();
  if (windowMaxOn) {
    windowback = make<WindowBackWallSh>(18, kTop, 604, 118, 0.85);
    addChild(windowback);
    const GData& g = *ga->gdata;
    for (int32_t i = 0; i < 5; ++i) {
      auto& b = *soubiSetNumBV[static_cast<size_t>(i)];
      switch (soubi::setLook(i, g.ItemEquipSetNum, g.ItemEquipSetLockOkNum)) {
        case soubi::SetLook::Off: b.OffColorTME(); break;
        case soubi::SetLook::On: b.OnColorTME(); break;
        case soubi::SetLook::Normal: b.NormalColorTME(); break;
      }
      addChild(soubiSetNumBV[static_cast<size_t>(i)]);
    }
    addChild(setumeiTF);
    addChild(syukusyouhyouziB);
  } else {
    windowback = make<WindowBackWallSh>(343, kTop, 294, 93, 0.85);
    addChild(windowback);
    addChild(syousaihyouziB);
  }
}

void StMapMenu_soubiSet::MMU(MouseEvent& e) {
  if (e.target() == syousaihyouziB.get() && windowMaxOn == false) {
    ga->sebgm->okstart();
    windowMaxOn = true;
    show();
    return;
  }
  if (e.target() == syukusyouhyouziB.get() && windowMaxOn) {
    ga->sebgm->okstart();
    windowMaxOn = false;
    show();
    return;
  }
  if (!windowMaxOn) return;
  const GData& g = *ga->gdata;
  for (int32_t i = 0; i < 5; ++i) {
    if (e.target() != soubiSetNumBV[static_cast<size_t>(i)].get()) continue;
    // The current set and the greyed ones take no taps.
    if (soubi::setLook(i, g.ItemEquipSetNum, g.ItemEquipSetLockOkNum) != soubi::SetLook::Normal) return;
    ga->sebgm->okstart();
    // A set that looks Normal without being unlocked is the one on sale, so a tap on it asks about
    // buying.
    if (soubi::setUnlocked(i, g.ItemEquipSetLockOkNum))
      switchTo(i);
    else
      offerSet();
    return;
  }
}

void StMapMenu_soubiSet::switchTo(int32_t k) {
  GData& g = *ga->gdata;
  auto* set = setOf(g, k);
  if (!set) return;
  // The old button is found through ItemEquipSetNum, so it must get its normal colour back before
  // that number changes.
  soubiSetNumBV[static_cast<size_t>(g.ItemEquipSetNum)]->NormalColorTME();
  g.ItemEquipSetNum = k;
  soubiSetNumBV[static_cast<size_t>(k)]->OnColorTME();
  g.ItemEquip = *set;
  par->mainAupdataAll();
}

void StMapMenu_soubiSet::offerSet() {
  const GData& g = *ga->gdata;
  const int32_t p = soubi::nextSetPrice(g.ItemEquipSetLockOkNum);
  if (p < 0) return;
  // The count leaves out set 1 while n is numbered from 1: with 0 sets bought, the question names
  // set 2.
  const int32_t n = g.ItemEquipSetLockOkNum + 2;
  std::function<void()> yes;
  if (soubi::affordable(p, g.g)) {
    yes = [this] {
      GData& gd = *ga->gdata;
      // Runs when the player answers, so it works from the gold and count of that moment and can
      // still refuse.
      const soubi::SetPurchase b = soubi::buySet(gd.g, gd.ItemEquipSetLockOkNum);
      if (!b.bought) return;
      gd.g = b.gold;
      gd.ItemEquipSetLockOkNum = b.lockOkNum;
      gd.sodataFunc_Status(1);
      show();
    };
  }
  ga->addChild(make<Select2YNDialog>(soubitxt::setQuestion(p, n, g.g), yes, SelectDialog::notFunc));
}

}  // namespace zen
