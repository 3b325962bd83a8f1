#include <gtest/gtest.h>

#include <algorithm>

#include "menu/SoubiScreen.h"
#include "core/Zenfall.h"
#include "platform/display/BitmapData.h"
#include "services/Ad32050.h"
#include "platform/render/Renderer.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen::test {
namespace {

class StMapMenuSoubiTest : public SoubiScreen {};

// Weapon rows of the catalogue: row 3 is a hard item (listed only from a best level of
// 100,000 on), so rows after it map to different items above and below that level.
TEST_F(StMapMenuSoubiTest, TappedRowOpensTheDialogOfItsListedItem) {
  struct Case {
    int32_t highlv;
    int32_t row;
  } cases[] = {{0, 3}, {99999, 5}, {100000, 3}, {100000, 5}, {250000, 9}};
  openScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.highlv << " row " << c.row);
    game()->gamesavedata->Highlv = c.highlv;
    soubi().mainAupdataAll();  // forget the built list
    press(*soubi().slotB[0]);
    ASSERT_TRUE(list().isOpen());
    // The expected item: the row-th weapon counting only what this level lists.
    int32_t seen = -1;
    const Item* want = nullptr;
    for (const auto& it : game()->ItemuBUKI) {
      if (it.hardmode == 1 && c.highlv < 100000) continue;
      if (++seen == c.row) {
        want = &it;
        break;
      }
    }
    ASSERT_TRUE(want);
    // Bring the row into the pressable strip first.
    while (rowCentre(c.row).y > Const::AppH() - 200) dragBy(320, 700, -150);
    const Point p = rowCentre(c.row);
    tapAt(p.x, p.y);
    auto* d = topDialog<SelectDialog>();
    ASSERT_TRUE(d);
    EXPECT_EQ(&game()->ItemuBUKI[static_cast<size_t>(soubi().kakunin->listSentakulisti)], want);
    const bool substitute = want->kakaku == 0;
    EXPECT_NE(soubi().kakunin->buyText.find(substitute ? "このアイテム" : want->name), std::string::npos)
        << soubi().kakunin->buyText;
    pressDialogButton(*d, 2);
    press(*list().closeButton);
    ASSERT_FALSE(list().isOpen());
  }
}

// While a list is open the field, the menu's backdrop and its window stand still under it
// as one picture; closing the list brings them back, and a dialog still lies over the list.
TEST_F(StMapMenuSoubiTest, AnOpenListDrawsOneStillPictureBeneathIt) {
  openScreen();
  ASSERT_TRUE(game()->backBit);
  auto& menu = *game()->stmapmenu;
  const int32_t shown = game()->numChildren();
  for (int32_t slot : {0, 0, 2}) {
    SCOPED_TRACE(slot);
    press(*soubi().slotB[static_cast<size_t>(slot)]);
    ASSERT_TRUE(list().isOpen());
    EXPECT_FALSE(game()->backBit->visible());
    EXPECT_FALSE(menu.back->visible());
    EXPECT_FALSE(menu.window->visible());
    EXPECT_FALSE(list().backkuroA->visible());
    EXPECT_EQ(game()->numChildren(), shown + 1);
    EXPECT_TRUE(list().menulists->visible());
    press(*list().closeButton);
    ASSERT_FALSE(list().isOpen());
    EXPECT_TRUE(game()->backBit->visible());
    EXPECT_TRUE(menu.back->visible());
    EXPECT_TRUE(menu.window->visible());
    EXPECT_TRUE(soubi().menusoubimc->visible());
    EXPECT_EQ(game()->numChildren(), shown);
  }
  // The screen ending with a list still open gives the field and the menu back too.
  press(*soubi().slotB[1]);
  ASSERT_TRUE(list().isOpen());
  soubi().end();
  EXPECT_TRUE(game()->backBit->visible());
  EXPECT_TRUE(menu.window->visible());
  EXPECT_EQ(game()->numChildren(), shown);
}

// Under an open list the page stays, dimmed by the list's dark cover: in the gaps between the
// first rows the stage shows the slots as they were, darkened by the cover (0x05040C at 0.72).
TEST_F(StMapMenuSoubiTest, AnOpenListDimsThePageBeneathIt) {
  openScreen();
  Renderer r;
  const BitmapData before(r.renderToImage(*stage), false);
  press(*soubi().slotB[0]);
  ASSERT_TRUE(list().isOpen());
  ASSERT_EQ(list().zyouiMode, 0);
  const BitmapData after(r.renderToImage(*stage), false);
  auto dimmed = [](uint32_t page, int shift, uint32_t cover) {
    return ((page >> shift) & 0xFF) * (1 - 0.72) + ((cover >> shift) & 0xFF) * 0.72;
  };
  // A weapon row takes 92 of its 100 band from 250: 342 to 350 lie between rows 0 and 1, 442
  // to 450 between rows 1 and 2, over the weapon and armour slots.
  int differs = 0;
  for (int y : {346, 446})
    for (int x : {70, 200, 420, 560}) {
      const uint32_t b = before.getPixel(x, y), a = after.getPixel(x, y);
      for (int shift : {16, 8, 0})
        EXPECT_NEAR(double((a >> shift) & 0xFF), dimmed(b, shift, 0x05040C), 3) << x << "," << y;
      differs += b != before.getPixel(x, 120);
    }
  EXPECT_GT(differs, 0) << "the points lie on the slots, not on bare window";
}

TEST_F(StMapMenuSoubiTest, HardRowsAreListedOnlyFromTheBestLevelOn) {
  openScreen();
  int32_t normal = 0, hard = 0;
  for (const auto& it : game()->ItemuBUKI) (it.hardmode ? hard : normal)++;
  ASSERT_GT(hard, 0);
  press(*soubi().slotB[0]);
  EXPECT_EQ(list().listLength, normal);
  EXPECT_EQ(list().listsV[3]->numberText()->text(), "4");
  press(*list().closeButton);
  game()->gamesavedata->Highlv = 100000;
  soubi().mainAupdataAll();
  press(*soubi().slotB[0]);
  EXPECT_EQ(list().listLength, normal + hard);
  EXPECT_EQ(list().listsV[3]->numberText()->text(), "1");  // the first hard weapon, its own count
  EXPECT_EQ(list().listsV[4]->numberText()->text(), "4");
}

TEST_F(StMapMenuSoubiTest, BuyEquipAndPreviewLeaveTheEquipmentAsTheyShould) {
  openScreen(6000);
  press(*soubi().slotB[0]);
  // Row 3 below the best level is the Iron Sword at 6000 G.
  const Item& sword = game()->ItemuBUKI[4];
  ASSERT_EQ(sword.kakaku, 6000);
  const auto equipBefore = gd().ItemEquip;
  const int32_t atkBefore = gd().eatk;
  Point p = rowCentre(3);
  tapAt(p.x, p.y);
  auto* d = topDialog<SelectDialog>();
  ASSERT_TRUE(d);
  // Not owned but on sale: both preview lines, and nothing changed by working them out.
  EXPECT_NE(soubi().kakunin->equipText.find("現在の攻撃力"), std::string::npos);
  EXPECT_NE(soubi().kakunin->equipText.find("装備後の攻撃力"), std::string::npos);
  EXPECT_EQ(gd().ItemEquip, equipBefore);
  EXPECT_EQ(gd().eatk, atkBefore);
  pressDialogButton(*d, 0);  // BUY with exactly the price in hand
  EXPECT_EQ(gd().g, 0);
  EXPECT_EQ(gd().ItemBUKIKazu[static_cast<size_t>(sword.listnum)], 1);
  EXPECT_EQ(flushed<int32_t>("g"), 0);  // the purchase is stored at once
  EXPECT_EQ(flushed<std::vector<int32_t>>("ItemBUKIKazu").at(static_cast<size_t>(sword.listnum)), 1);
  // The gold shown counts down while the equip question shows.
  const std::string shownBefore = list().gtxt->text();
  tick();
  EXPECT_NE(list().gtxt->text(), shownBefore);
  tick(40);
  EXPECT_EQ(list().gtxt->text(), "0G");
  auto* q = topDialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  press(*q->yesButton());
  EXPECT_EQ(gd().ItemEquip[0], sword.listnum);
  EXPECT_GT(gd().eatk, atkBefore);
  EXPECT_TRUE(list().listsV[3]->equipBadge()->visible());
  EXPECT_EQ(list().listsV[3]->countText()->text(), "1(1)");
}

// BUY checks the sale again when pressed; refused (the gold went meanwhile), nothing is sold
// and the list goes on as after the dialog's CLOSE: its step runs and its CLOSE takes taps.
TEST_F(StMapMenuSoubiTest, ARefusedBuyResumesTheList) {
  openScreen(6000);
  press(*soubi().slotB[0]);
  const Point p = rowCentre(3);  // the Iron Sword at 6000 G
  tapAt(p.x, p.y);
  auto* d = topDialog<SelectDialog>();
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->buttons()[0]->mouseEnabled()) << "BUY was offered";
  EXPECT_FALSE(list().closeButton->mouseEnabled());
  gd().g = 5999;
  pressDialogButton(*d, 0);
  EXPECT_EQ(gd().g, 5999);
  EXPECT_EQ(gd().ItemBUKIKazu[static_cast<size_t>(game()->ItemuBUKI[4].listnum)], 0);
  EXPECT_FALSE(topDialog<Select2YNDialog>()) << "no equip question";
  EXPECT_TRUE(list().closeButton->mouseEnabled());
  EXPECT_TRUE(list().zyouiButton->mouseEnabled());
  list().scroll.listdv = -20;
  const double y0 = list().containerY();
  tick();
  EXPECT_DOUBLE_EQ(list().containerY(), y0 - 20) << "the list's step runs again";
  press(*list().closeButton);
  EXPECT_FALSE(list().isOpen());
}

TEST_F(StMapMenuSoubiTest, RowsUnderTheHeaderAndThePanelUnderTheListTakeNoTaps) {
  openScreen();
  press(*soubi().slotB[0]);
  dragBy(320, 700, -60);
  for (int i = 0; i < 60; ++i) tick();
  const double rowY = rowCentre(0).y;
  ASSERT_LT(rowY, 250);  // the first row now lies under the header
  tapAt(320, std::max(rowY, 120.0));
  EXPECT_FALSE(topDialog<SelectDialog>());
  // The sets panel's expand button lies under the open list.
  const bool was = soubi().soubiSet->windowMaxOn;
  const Point e = centreOf(*soubi().soubiSet->syousaihyouziB);
  driver->pointerDown(e.x, e.y);
  tick();
  driver->pointerUp(e.x, e.y);
  tick();
  EXPECT_EQ(soubi().soubiSet->windowMaxOn, was);
  EXPECT_FALSE(topDialog<SelectDialog>());
}

TEST_F(StMapMenuSoubiTest, OneStepAFrameHoweverOftenThePageStarts) {
  openScreen();
  soubi().end();
  soubi().start(0);
  soubi().end();
  soubi().start(0);
  press(*soubi().slotB[1]);
  press(*list().closeButton);
  press(*soubi().slotB[1]);
  list().scroll.listdv = -20;
  const double y0 = list().containerY();
  tick();
  EXPECT_DOUBLE_EQ(list().containerY(), y0 - 20);
}

TEST_F(StMapMenuSoubiTest, UnlockOpensTheSlotInEverySetAndSaves) {
  openScreen(30000);
  // b5 is accessory slot 4 (30000 G).
  ASSERT_EQ(gd().ItemEquip[4], -2);
  press(*soubi().slotB[4]);
  auto* q = topDialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  press(*q->yesButton());
  EXPECT_EQ(gd().g, 0);
  for (auto* s : {&gd().ItemEquip, &gd().ItemEquipSet1, &gd().ItemEquipSet2, &gd().ItemEquipSet5})
    EXPECT_EQ((*s)[4], -1);
  EXPECT_EQ(flushed<int32_t>("g"), 0);
  EXPECT_EQ(flushed<std::vector<int32_t>>("ItemEquip").at(4), -1);
  // Another slot costs more than is left: yes is greyed, no closes with nothing changed.
  press(*soubi().slotB[5]);
  q = topDialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  press(*q->yesButton());
  EXPECT_TRUE(topDialog<Select2YNDialog>());
  press(*q->noButton());
  EXPECT_EQ(gd().ItemEquip[5], -2);
}

TEST_F(StMapMenuSoubiTest, SetsBoughtInOrderAndSwitchedKeepEachSetsEquipment) {
  openScreen(1000000);
  auto& panel = *soubi().soubiSet;
  EXPECT_FALSE(panel.windowMaxOn);
  press(*panel.syousaihyouziB);
  ASSERT_TRUE(panel.windowMaxOn);
  press(*panel.soubiSetNumBV[2]);  // greyed: nothing
  EXPECT_FALSE(topDialog<Select2YNDialog>());
  press(*panel.soubiSetNumBV[1]);
  auto* q = topDialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  press(*q->yesButton());
  EXPECT_EQ(gd().g, 700000);
  EXPECT_EQ(gd().ItemEquipSetLockOkNum, 1);
  EXPECT_EQ(gd().ItemEquipSetNum, 0);
  // Change set 1, switch to set 2 and back: set 1 is as it was left.
  gd().ItemEquip[2] = 3;
  soubi().mainAupdataAll();
  const auto set1 = gd().ItemEquip;
  press(*panel.soubiSetNumBV[1]);
  EXPECT_EQ(gd().ItemEquipSetNum, 1);
  EXPECT_EQ(gd().ItemEquip, gd().ItemEquipSet2);
  press(*panel.soubiSetNumBV[0]);
  EXPECT_EQ(gd().ItemEquip, set1);
}

// In the field menu the banner lies over the top of the screen, so the sets panel's windows,
// minimised and expanded, hang under it at x 18 and 343 rather than at y 60 beneath it.
TEST_F(StMapMenuSoubiTest, TheSetsPanelHangsUnderTheBanner) {
  openScreen();
  ASSERT_TRUE(game()->main && game()->main->ad);
  auto& banner = *game()->main->ad;
  ASSERT_EQ(banner.currentUD, "u");
  ASSERT_EQ(banner.band()->parent(), stage.get());
  const Rect b = banner.band()->getRect(nullptr);
  EXPECT_LE(b.y, 0);
  EXPECT_GE(b.y + b.height, 60) << "the banner covers y 60";
  auto& panel = *soubi().soubiSet;
  struct Case {
    bool expanded;
    double x, y;
  } cases[] = {{false, 343, 160}, {true, 18, 160}};
  for (const Case& c : cases) {
    if (panel.windowMaxOn != c.expanded) press(c.expanded ? *panel.syousaihyouziB : *panel.syukusyouhyouziB);
    ASSERT_EQ(panel.windowMaxOn, c.expanded);
    const Rect w = panel.windowback->getRect(nullptr);
    EXPECT_EQ(std::make_pair(w.x, w.y), std::make_pair(c.x, c.y)) << c.expanded;
    EXPECT_GE(w.y, b.y + b.height - 2) << "clear of the banner";
  }
}

TEST_F(StMapMenuSoubiTest, ABuiltListIsKeptUntilTheKindOrTheSetChanges) {
  openScreen(1000000);
  gd().ItemEquipSetLockOkNum = 1;
  gd().ItemEquipSet2[0] = game()->ItemuBUKI[2].listnum;
  gd().ItemBUKIKazu[static_cast<size_t>(game()->ItemuBUKI[2].listnum)] = 1;
  press(*soubi().slotB[0]);
  dragBy(320, 700, -200);
  tick(60);
  const double kept = list().containerY();
  ASSERT_LT(kept, 250);
  press(*list().closeButton);
  press(*soubi().slotB[0]);
  EXPECT_DOUBLE_EQ(list().containerY(), kept);  // the same kind: where it was left
  press(*list().closeButton);
  press(*soubi().slotB[2]);
  EXPECT_EQ(list().kind(), 2);
  press(*list().closeButton);
  press(*soubi().slotB[0]);
  EXPECT_DOUBLE_EQ(list().containerY(), 250);  // another kind came between: anew
  press(*list().closeButton);
  press(*soubi().soubiSet->syousaihyouziB);
  press(*soubi().soubiSet->soubiSetNumBV[1]);
  press(*soubi().slotB[0]);
  EXPECT_DOUBLE_EQ(list().containerY(), 250);
  EXPECT_TRUE(list().listsV[2]->equipBadge()->visible());  // the new set's weapon
  EXPECT_FALSE(list().listsV[0]->equipBadge()->visible());
}

TEST_F(StMapMenuSoubiTest, TheToggleShowsByOwnedCountsWhenAListIsBuilt) {
  openScreen();
  auto& w = gd().ItemBUKIKazu;
  std::fill(w.begin(), w.end(), 0);
  for (size_t i = 0; i < 14; ++i) w[i] = 1;
  press(*soubi().slotB[0]);
  EXPECT_FALSE(list().zyouiButton->visible());
  w[14] = 1;  // the 15th weapon: not until the list is built again
  press(*list().closeButton);
  press(*soubi().slotB[0]);
  EXPECT_FALSE(list().zyouiButton->visible());
  press(*list().closeButton);
  soubi().mainAupdataAll();
  press(*soubi().slotB[0]);
  ASSERT_TRUE(list().zyouiButton->visible());
  press(*list().zyouiButton);
  EXPECT_EQ(list().zyouiMode, 1);
  EXPECT_LT(list().listAllHeight, list().listLength * 100.0);  // some rows collapsed
  press(*list().closeButton);
  // Ten armours show it on the weapon list however few weapons are owned; the toggle stays on.
  std::fill(w.begin(), w.end(), 0);
  for (size_t i = 0; i < 10; ++i) gd().ItemBOUGUKazu[i] = 1;
  soubi().mainAupdataAll();
  press(*soubi().slotB[0]);
  EXPECT_TRUE(list().zyouiButton->visible());
  EXPECT_EQ(list().zyouiMode, 1);
}

TEST_F(StMapMenuSoubiTest, BackLeadsToTheMainPageOrOutOfTheResultsVisitAndSaves) {
  openScreen(1000);
  gd().ItemEquip[0] = game()->ItemuBUKI[2].listnum;  // an equip change, not saved by itself
  soubi().mainAupdataAll();
  press(*soubi().backButton);
  EXPECT_EQ(game()->stmapmenu->openPage(), game()->stmapmenu->top.get());
  EXPECT_EQ(flushed<std::vector<int32_t>>("ItemEquip").at(0), game()->ItemuBUKI[2].listnum);
  EXPECT_FALSE(soubi().visiting());
  // From the results screen: the page alone at full opacity, and BACK takes the overlay away.
  game()->stmapmenu->top->endf();
  if (auto* p = game()->stmapmenu->parent()) p->removeChild(game()->stmapmenu.get());
  game()->stmapmenu->GameOverStartf();
  tick();
  EXPECT_EQ(game()->stmapmenu->openPage(), &soubi());
  EXPECT_EQ(soubi().startSyu, 1);
  EXPECT_DOUBLE_EQ(game()->stmapmenu->alpha(), 1);
  press(*soubi().backButton);
  EXPECT_FALSE(game()->stmapmenu->parent());
}

// Buys a weapon, equips it, unlocks a slot, buys and switches to a set, sends the app to the
// background without leaving the screen, and starts the program again.
TEST_F(StMapMenuSoubiTest, EverythingSurvivesARestartAfterTheAppWentToTheBackground) {
  openScreen(400000);
  press(*soubi().slotB[0]);
  Point p = rowCentre(1);  // Bowie knife, 300 G
  tapAt(p.x, p.y);
  pressDialogButton(*topDialog<SelectDialog>(), 0);
  press(*topDialog<Select2YNDialog>()->yesButton());
  const int32_t knife = game()->ItemuBUKI[1].listnum;
  ASSERT_EQ(gd().ItemEquip[0], knife);
  press(*list().closeButton);
  press(*soubi().slotB[3]);  // accessory slot 3 for 5000 G
  press(*topDialog<Select2YNDialog>()->yesButton());
  press(*soubi().soubiSet->syousaihyouziB);
  press(*soubi().soubiSet->soubiSetNumBV[1]);
  press(*topDialog<Select2YNDialog>()->yesButton());
  // Set 2 was copied from set 1 when the run started; equip the first weapon in set 1 before
  // leaving it, so that the two sets differ.
  const auto set1Before = gd().ItemEquip;
  press(*soubi().soubiSet->soubiSetNumBV[1]);
  ASSERT_EQ(gd().ItemEquipSetNum, 1);
  press(*soubi().slotB[0]);
  p = rowCentre(0);
  tapAt(p.x, p.y);
  pressDialogButton(*topDialog<SelectDialog>(), 1);
  const auto set2 = gd().ItemEquip;
  ASSERT_NE(set2, set1Before);
  const int32_t goldLeft = gd().g;
  driver->deactivate();
  relaunch();
  launchToTitle();
  GData& g = gd();
  EXPECT_EQ(g.g, goldLeft);
  EXPECT_EQ(g.ItemBUKIKazu[static_cast<size_t>(knife)], 1);
  EXPECT_EQ(g.ItemEquipSetLockOkNum, 1);
  EXPECT_EQ(g.ItemEquipSetNum, 1);
  EXPECT_EQ(g.ItemEquip, set2);
  EXPECT_EQ(g.ItemEquipSet2, set2);
  EXPECT_EQ(g.ItemEquipSet1, set1Before);
  EXPECT_EQ(g.ItemEquip[3], -1);
}

}  // namespace
}  // namespace zen::test
