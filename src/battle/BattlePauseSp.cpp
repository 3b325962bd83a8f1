/*
 * Builds the pause screen once and refreshes it for each pause. The constructor lays out the
 * cover, texts and two buttons; start() then fills in the heal text and sets the heal button's
 * look from the same check that healForSale() reports. Call start() before showing the layer,
 * since the constructor leaves the heal text unfilled.
 */
#include "battle/BattlePauseSp.h"

#include "assets/AssetRegistry.h"
#include "battle/BattleTexts.h"
#include "battle/BattleTiming.h"
#include "core/Const.h"
#include "core/L.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

namespace zen {

pauseSp::pauseSp() {
  pauseback = AssetRegistry::instance().clip("backkuroAmc");
  if (!pauseback) pauseback = make<MovieClip>();
  pauseback->setScaleX(640 / 100.0);
  pauseback->setScaleY(Const::AppH() / 100.0);
  addChild(pauseback);
  PausetextF = Tool_Text::TFLEFTGet(80, 140, 1, 66, 0xFFFFFF, "PAUSE");
  addChild(PausetextF);
  // Languages 5 and 6 have the longest labels, which need smaller type to fit the 340-wide
  // buttons.
  const int32_t size = L::LNum == 5 || L::LNum == 6 ? 30 : 42;
  kaihukuButton = make<BlButton>(150, 330, 340, 70, Tool_Text::TFBlGet(size, battletxt::healButton()));
  addChild(kaihukuButton);
  kaihukutextF = Tool_Text::TFLANGet(140, 400, 22);
  addChild(kaihukutextF);
  sentousaikaiButton = make<BlButton>(150, 580, 340, 70, Tool_Text::TFBlGet(size, battletxt::resumeButton()));
  addChild(sentousaikaiButton);
}

void pauseSp::start(int32_t g, int32_t ng, bool booked, int32_t myhp) {
  kaihukutextF->setText(booked ? battletxt::healBooked() : battletxt::healOffer(g, ng));
  healForSale_ = battle::healForSale(g, ng, booked, myhp);
  if (healForSale_) {
    kaihukuButton->NormalColorTME();
    kaihukuButton->setAlpha(1);
  } else {
    kaihukuButton->OffColorTME();
    kaihukuButton->setAlpha(0.5);
  }
}

}  // namespace zen
