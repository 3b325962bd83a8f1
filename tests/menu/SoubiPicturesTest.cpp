// Developers: ZEN_EQUIP_PNG=dir ./test_menu --gtest_filter='SoubiPictures*' writes the
// equipment screen, its lists in both views, the sets panel and the dialog at both heights.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "menu/SoubiScreen.h"
#include "platform/render/Renderer.h"

namespace zen::test {
namespace {

// Drives one launched game through the equipment screen and saves the stage as a PNG along the
// way. The pictures are compared with nothing, so a run fails only when a step or a write does.
// Each view is reached from the state the one before left, so the order of presses matters.
class SoubiPictures : public SoubiScreen, public testing::WithParamInterface<std::tuple<int32_t, const char*>> {
 protected:
  void shoot(const std::string& name) {
    // Height 960, "ja" and "screen" give equip_ja_960_screen.png, so no parameter pair overwrites
    // another's pictures.
    const std::string path = dir_ + "/equip_" + std::get<1>(GetParam()) + "_" + std::to_string(std::get<0>(GetParam())) +
                             "_" + name + ".png";
    ASSERT_TRUE(Renderer::writePng(*stage, path)) << path;
  }
  std::string dir_;
};

TEST_P(SoubiPictures, EveryViewOfTheScreen) {
  const char* dir = std::getenv("ZEN_EQUIP_PNG");
  if (!dir) GTEST_SKIP() << "set ZEN_EQUIP_PNG to a folder to write the pictures";
  dir_ = dir;
  setScreen(640, std::get<0>(GetParam()));
  facts.languageCode = std::get<1>(GetParam());
  browserLanguage = facts.languageCode;
  openScreen(2500000);
  // Enough owned for both highest-level views, some equipped, two slots open.
  for (size_t i = 0; i < 16 && i < gd().ItemBUKIKazu.size(); ++i) gd().ItemBUKIKazu[i] = 1;
  for (size_t i = 0; i < 10 && i < gd().ItemBOUGUKazu.size(); ++i) gd().ItemBOUGUKazu[i] = 1;
  // The first three ids of a chain get 3 owned, later ones 1: five ids give 3, 3, 3, 1, 1.
  for (const auto& chain : game()->ItemuAKUSEZyoui)
    for (size_t k = 0; k < chain.size(); ++k) gd().ItemAKUSEKazu[static_cast<size_t>(chain[k])] = k < 3 ? 3 : 1;
  gd().ItemEquip[0] = 6;
  gd().ItemEquip[1] = 4;
  // -1 is an open, empty slot; a locked one holds -2.
  gd().ItemEquip[3] = -1;
  gd().ItemEquip[2] = game()->ItemuAKUSEZyoui.front().front();
  soubi().mainAupdataAll();
  tick();
  shoot("screen");
  press(*soubi().soubiSet->syousaihyouziB);
  shoot("sets_open");
  press(*soubi().soubiSet->syukusyouhyouziB);
  const char* kinds[] = {"weapons", "armours", "accessories"};
  for (int32_t slot = 0; slot < 3; ++slot) {
    press(*soubi().slotB[static_cast<size_t>(slot)]);
    tick(2);
    shoot(std::string(kinds[slot]));
    ASSERT_TRUE(list().zyouiButton->visible());
    press(*list().zyouiButton);
    tick(2);
    shoot(std::string(kinds[slot]) + "_highest");
    // The chosen view outlasts closing the list, so without this press the next kind would open in
    // the highest-level view.
    press(*list().zyouiButton);
    if (slot == 0) {
      dragBy(320, 800, -400, 8);
      tick(30);
      shoot("weapons_scrolled");
      // Rows under the header take no taps, so this picks the first row centred at y 400 or lower,
      // else the last.
      int32_t k = 0;
      while (k + 1 < list().listLength && rowCentre(k).y < 400) ++k;
      const Point p = rowCentre(k);
      tapAt(p.x, p.y);
      shoot("dialog");
      pressDialogButton(*topDialog<SelectDialog>(), 2);
    }
    press(*list().closeButton);
  }
}

INSTANTIATE_TEST_SUITE_P(HeightsAndLanguages, SoubiPictures,
                         testing::Combine(testing::Values(960, 1080), testing::Values("ja", "en")),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace zen::test
