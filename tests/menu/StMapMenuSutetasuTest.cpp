// The status page as the player uses it: the held finger, ALL, HALF, CANCEL, OK with its
// save, BACK with its question, and the dialog that pauses everything.
#include <gtest/gtest.h>

#include "core/GData.h"
#include "core/L.h"
#include "menu/MenuFixture.h"
#include "menu/StMapMenu_sutetasu.h"
#include "platform/text/TextField.h"
#include "title/Title.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::MenuFixture;
using S = StMapMenu_sutetasu;

namespace {

class SutetasuPageTest : public MenuFixture {
 protected:
  // Looked up on each call rather than kept, so a test that rebuilds the menu with restart_Lange()
  // reads the menu's current page.
  S& page() { return *menu().sutetasu; }
  // The free points, and the blink if asked for, are set before the page opens, so it opens on
  // them. The ASSERT ends only this helper, and the calling test runs on after a failure.
  void openStatus(int32_t freePoints, bool blink = false) {
    walking();
    if (blink) map().tyuInit();
    gd().stPt = freePoints;
    openMenu();
    press(*menu().top->topBV[StMapMenu_top::Status]);
    ASSERT_TRUE(page().isOpen());
  }
  BlButton& button(int32_t i) { return *page().sutetasusBV[std::size_t(i)]; }
  // No frame runs after the finger lifts, so the caller sees exactly what `frames` held frames
  // pended.
  void holdOn(int32_t i, int32_t frames) {
    const Point p = centreOf(button(i));
    stage->pointerDown(p.x, p.y);
    tick(frames);
    stage->pointerUp(p.x, p.y);
  }
  // Field 5 shows the free points left, 6 plus a stat's index that stat's pending gain, and 11 the
  // pending points with a minus sign.
  const std::string& field(int32_t i) { return page().sutetasuTextFV[std::size_t(i)]->text(); }
};

TEST(SutetasuTexts, Preview) {
  // The bracketed bonus is rounded down and left out when it comes to zero: 9 at 0.5 gives 4,
  // while 1 at 0.5 gives 0 and so just "+1". A gain of zero shows no text.
  struct Case {
    int64_t gain;
    double fraction;
    const char* text;
  } cases[] = {{9, 0.5, "+9(+4)"}, {9, 0, "+9"}, {0, 0.5, ""}, {1, 0.5, "+1"}, {2500000000LL, 0.5, "+2500000000(+1250000000)"}};
  for (const auto& c : cases) EXPECT_EQ(S::previewText(c.gain, c.fraction), c.text);
}

TEST_F(SutetasuPageTest, NoFreePointsDimsTheButtonsAndBackLeavesAndStopsTheBlink) {
  openStatus(0, true);
  for (int32_t i : {0, 4, 8, 12, 13, 17}) EXPECT_FALSE(button(i).mouseEnabled()) << i;
  EXPECT_DOUBLE_EQ(button(0).alpha(), 0.5);
  EXPECT_FALSE(button(S::Ok).mouseEnabled());
  holdOn(S::HP, 10);
  EXPECT_EQ(page().allot.tstPt, 0);
  // Opening the page and touching it leave the blink running; only the exit through BACK ends it.
  EXPECT_TRUE(map().tyuBlinking());
  press(button(S::Back));
  EXPECT_FALSE(page().isOpen());
  EXPECT_EQ(menu().openPage(), menu().top.get());
  EXPECT_FALSE(map().tyuBlinking());
}

TEST_F(SutetasuPageTest, HoldingPreviewsAndOkKeepsAndSaves) {
  openStatus(1000);
  gd().ebhp = 0.5;
  const int32_t hp = gd().hp;
  holdOn(S::HP, 30);
  // The pace gives 5 points by frame 14 and one on each of the next 16 frames, so 21. At 5 HP a
  // point that is 105, and the bonus half of 52.5 is shown as 52.
  EXPECT_EQ(page().allot.tstPt, 21);
  EXPECT_EQ(field(6), "+105(+52)");
  EXPECT_EQ(field(11), "-21");
  EXPECT_TRUE(button(S::Ok).mouseEnabled());
  tick(5);  // the finger is up: nothing more
  EXPECT_EQ(page().allot.tstPt, 21);
  press(button(S::Ok));
  // Only the plain gain goes into the base stat; the bonus in brackets is preview text.
  EXPECT_EQ(gd().hp, hp + 105);
  EXPECT_EQ(gd().stPt, 979);
  EXPECT_EQ(gd().tukattastpt, 21);
  EXPECT_EQ(field(5), "979");
  EXPECT_EQ(field(6), "");
  EXPECT_FALSE(button(S::Ok).mouseEnabled());
  // Read from the save object, not from the live game data, so this fails if OK changes the run
  // without saving it.
  EXPECT_EQ(game()->sodata->so->getInt("hp"), hp + 105);
  EXPECT_EQ(game()->sodata->so->getInt("stPt"), 979);
}

TEST_F(SutetasuPageTest, AllDimsAndCancelStopsIt) {
  openStatus(1000000);
  holdOn(S::AllHP + 2, 1);
  EXPECT_TRUE(page().allot.gokuhurion);
  EXPECT_FALSE(button(S::HP).mouseEnabled());
  EXPECT_TRUE(button(S::Cancel).mouseEnabled());
  // ALL over a million points needs 17 frames after its first, so CANCEL lands while it is still
  // running.
  tick(8);
  EXPECT_GT(page().allot.tstPt, 0);
  press(button(S::Cancel));
  EXPECT_EQ(page().allot.tstPt, 0);
  EXPECT_FALSE(page().allot.gokuhurion);
  EXPECT_EQ(field(8), "");
  EXPECT_TRUE(button(S::HP).mouseEnabled());
  EXPECT_FALSE(button(S::Ok).mouseEnabled());
  // Enough frames for ALL to have finished, had CANCEL cleared the points without stopping the
  // run.
  tick(20);
  EXPECT_EQ(page().allot.tstPt, 0);
}

TEST_F(SutetasuPageTest, HeldHalfHalvesUntilAllArePending) {
  openStatus(100);
  holdOn(S::HalfHP + 4, 40);
  // Each finished HALF starts another under the held finger: 50, 75, 88, 94, 97, 99, then 100.
  EXPECT_EQ(page().allot.tstPt, 100);
  EXPECT_EQ(field(10), "+100");
  EXPECT_FALSE(button(S::HalfHP).mouseEnabled());
}

TEST_F(SutetasuPageTest, BackQuestionPausesTheAllotmentNoKeepsYesDrops) {
  openStatus(1000);
  holdOn(S::AllHP, 1);  // ALL runs on
  tick(3);
  press(button(S::Back));
  auto q = dialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  // Taken once the question is up, so frames that ran before it opened don't count.
  const int64_t pending = page().allot.tstPt;
  // A finger held on the question (over the stat row) pends nothing, and ALL stands still.
  holdOn(S::HP, 20);
  EXPECT_EQ(page().allot.tstPt, pending);
  press(*q->noButton());
  EXPECT_TRUE(page().isOpen());
  // NO lets the same ALL run resume and finish: 1000 points at 5 HP each.
  tick(30);
  EXPECT_EQ(page().allot.tstPt, 1000);
  EXPECT_EQ(field(6), "+5000");
  press(button(S::Back));
  press(*dialog<Select2YNDialog>()->yesButton());
  EXPECT_FALSE(page().isOpen());
  EXPECT_EQ(menu().openPage(), menu().top.get());
  // Pending points are taken from the free points only by OK, so dropping them needs no refund.
  EXPECT_EQ(gd().stPt, 1000);
  // Reopened, nothing is pending.
  press(*menu().top->topBV[StMapMenu_top::Status]);
  EXPECT_EQ(page().allot.tstPt, 0);
  EXPECT_EQ(field(6), "");
}

TEST_F(SutetasuPageTest, BarAndLabelsBeyondThirtyTwoBitsAndInSpanish) {
  walking();
  gd().exp = 3e9;
  gd().onenextexp = 6e9;
  L::LNum = 5;
  // The pages are rebuilt in the new language here, so the Status button must be fetched after
  // this call.
  menu().restart_Lange();
  menu().start();
  press(*menu().top->topBV[StMapMenu_top::Status]);
  EXPECT_DOUBLE_EQ(page().expbarFill->scaleX(), 0.5);
  EXPECT_EQ(page().exptxt->text(), "3000000000/6000000000");
  EXPECT_EQ(page().lvstrtf->text(), "NV");
}

// The notes under AGI and LUC are set at 15 in every language and stay on the stat plate.
TEST_F(SutetasuPageTest, NotesUnderAgiAndLucAreFifteenAndStayOnThePlate) {
  walking();
  const std::string agi[7] = {"素早さ", "AGI", "AGI", "AGI", "AGI", "AGI", "AGI"};
  for (int32_t lnum = 0; lnum < 7; ++lnum) {
    L::LNum = lnum;
    menu().restart_Lange();
    int notes = 0;
    for (int i = 0; i < page().numChildren(); ++i) {
      auto tf = std::dynamic_pointer_cast<TextField>(page().getChildAt(i));
      if (!tf || tf->text().empty()) continue;
      // The two notes are the only texts naming a stat that are longer than a label.
      const bool note = tf->text().size() > 12 && (tf->text().find(lnum == 0 ? "素早さ" : "AGI") != std::string::npos ||
                                                   tf->text().find(lnum == 0 ? "運に" : "LUC") != std::string::npos);
      // The length is in bytes: the Japanese AGI label is 9 bytes in UTF-8, so it stays under the
      // limit of 12 and is not taken for a note.
      if (!note) continue;
      ++notes;
      EXPECT_EQ(tf->defaultTextFormat().size, 15) << lnum << " " << tf->text();
      const Rect r = tf->getRect(&page());
      EXPECT_LE(r.x + r.width, 588.5) << lnum << " " << tf->text();
      EXPECT_GT(tf->scaleX(), 0.9) << lnum;
    }
    // Without this count, a filter that matched nothing would let the loop pass unchecked.
    EXPECT_EQ(notes, 2) << lnum;
  }
}

// Hold, ALL and HALF, then OK; the program restarts and the run still has the points.
TEST_F(SutetasuPageTest, AllottedPointsSurviveARestart) {
  openStatus(300);
  holdOn(S::HP, 12);             // 4 points to HP
  holdOn(S::HalfHP + 1, 1);      // HALF to ATK: 148 more
  // Lets HALF reach its stop before ALL begins: 296 points are left after the hold, so it adds 148
  // and leaves 148 for AGI.
  tick(10);
  holdOn(S::AllHP + 3, 1);       // the rest to AGI
  tick(30);
  ASSERT_EQ(page().allot.tstPt, 300);
  const auto gains = page().allot.gain;
  EXPECT_EQ(gains[0], 20);
  EXPECT_EQ(gains[1], 148 * 3);
  EXPECT_EQ(gains[3], 148 * 2);
  // Read before OK, so the values after the restart are compared with the stats as they were
  // without the gains.
  const int32_t hp = gd().hp, atk = gd().atk, speed = gd().speed;
  press(button(S::Ok));
  relaunch();
  launchToTitle();
  EXPECT_EQ(gd().hp, hp + 20);
  EXPECT_EQ(gd().atk, atk + 444);
  EXPECT_EQ(gd().speed, speed + 296);
  EXPECT_EQ(gd().stPt, 0);
  EXPECT_EQ(gd().tukattastpt, 300);
}

}  // namespace
