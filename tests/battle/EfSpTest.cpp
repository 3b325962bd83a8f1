// The effect layer: the frame rules of its sprites alone, then the pools as screens use them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <cairo.h>

#include "battle/EfSp.h"
#include "battle/EfSpRules.h"
#include "battle/LvUpTextBit.h"
#include "battle/NumTextBitD_COMBO.h"
#include "battle/NumTextBitD_DAMAGE.h"
#include "platform/display/BitmapData.h"
#include "support/ScriptedRandom.h"
#include "toolkit/ToolkitFixture.h"

using namespace zen;
namespace {

// Checks the damage, combo and popup motion first as plain functions of a counter or of random
// draws, with no display objects. The fixture's tests then launch effects on a new EfSp through
// its Set methods and move them on with EEFFunc, one call a frame. A sprite is taken while its ok
// flag is up. The pools differ when none is free: a damage number is dropped, a popup restarts the
// next slot in turn, and the single combo sprite starts over.
TEST(EfSpRules, DamageNumberRisesSixteenPixelsOverNineFrames) {
  struct Case { int32_t count; double rise; bool ends; };
  // The rise is the cube of a fifth of the count: 9 gives 1.8 cubed, 5.832, and 5 gives 1. So the
  // number slows as the count falls.
  const Case cases[] = {{9, 5.832, false}, {5, 1.0, false}, {2, 0.064, false}, {1, 0.008, true}, {0, 0, true}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(efsp::damageRise(c.count), c.rise) << c.count;
    EXPECT_EQ(efsp::damageEnds(c.count), c.ends) << c.count;
  }
  double total = 0;
  int32_t frames = 0;
  // The count is lowered before it is used, so the frames run on 9 down to 1. The cubes of 1 to 9
  // sum to 2025, and 2025 times 0.008 is the 16.2 expected below.
  for (int32_t n = efsp::kDamageStartCount; !efsp::damageEnds(n);) total += efsp::damageRise(--n), ++frames;
  EXPECT_EQ(frames, 9);
  EXPECT_NEAR(total, 16.2, 1e-9);
}

TEST(EfSpRules, DrawsPickTheLeanAndTheShake) {
  struct Case { double draw; double rotation; int32_t shake; };
  // The lean splits the draw into thirds. The shake has 21 whole values from -10 to 10: 0.33 times
  // 21 is 6.93, cut to 6, less 10 is -4, while 0.34 gives 7.14 and so -3.
  const Case cases[] = {{0, -5, -10}, {0.33, -5, -4}, {0.34, -10, -3}, {0.5, -10, 0}, {0.67, -15, 4}, {0.9999, -15, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(efsp::damageRotation(c.draw), c.rotation) << c.draw;
    EXPECT_EQ(efsp::shakeOffset(c.draw), c.shake) << c.draw;
  }
}

TEST(EfSpRules, ComboShakesSevenFramesFadesFromTwentyThreeEndsAtTwentySeven) {
  int32_t shakes = 0;
  double alpha = 1;
  int32_t c = 0;
  for (;; ++c) {
    const auto f = efsp::comboFrame(c);
    shakes += f.shake;
    // Subtracted before the loop is left, so whatever the ending frame fades counts towards alpha
    // reaching 0.
    alpha -= f.fade;
    if (f.ends) break;
    EXPECT_EQ(f.shake, c <= 6) << c;
  }
  EXPECT_EQ(c, 27);
  EXPECT_EQ(shakes, 7);
  EXPECT_NEAR(alpha, 0, 1e-9);
}

TEST(EfSpRules, PopupIsVisibleTenFramesAndFreeFromItsEleventh) {
  // The last three frames lose 0.4 each and nothing stops at 0, so the tenth reaches -0.2 and
  // rises only 2 - 0.4 = 1.6 pixels.
  const double expectAlpha[] = {0.6, 1, 1, 1, 1, 1, 1, 0.6, 0.2, -0.2};
  double alpha = efsp::kPopupStartAlpha;
  double rise = 0;
  for (int32_t c = 0; c < 10; ++c) {
    const auto f = efsp::popupFrame(c, alpha);
    EXPECT_FALSE(f.ends) << c;
    EXPECT_NEAR(f.alpha, expectAlpha[c], 1e-9) << c;
    EXPECT_NEAR(f.rise, 2 + 2 * expectAlpha[c], 1e-9) << c;
    // The next alpha is worked out from the one passed in, so it has to be carried from frame to
    // frame.
    alpha = f.alpha;
    rise += f.rise;
  }
  const auto last = efsp::popupFrame(10, alpha);
  EXPECT_TRUE(last.ends);
  EXPECT_EQ(last.alpha, 0);
  EXPECT_NEAR(rise, 20 + 2 * 7.2, 1e-9);  // about 34 pixels up in all
}

TEST(EfSpRules, PopupCentresOnTheHeroAndTurnedPopupsSitHigher) {
  struct Case { double dx, dr, dy; double x, y, rot; };
  // Draws of 0.5 give the middle: 16 right of the point less half the width of 100, and 15 above
  // it. The first draw moves x by up to 10 either way, the second turns the popup up to 20
  // degrees, the third moves y by up to 5. The rotation is also taken from y: 20 gives 160, -20
  // gives 210.
  const Case cases[] = {{0.5, 0.5, 0.5, 116 - 50, 185, 0},
                        {0, 1, 0, 106 - 50, 200 - 15 - 5 - 20, 20},
                        {1, 0, 1, 126 - 50, 200 - 15 + 5 + 20, -20}};
  for (const auto& c : cases) {
    const auto p = efsp::popupPlace(100, 200, 100, c.dx, c.dr, c.dy);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
    EXPECT_DOUBLE_EQ(p.rotation, c.rot);
  }
}

class EfSpTest : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ef = make<EfSp>();
  }
  static int32_t busy(const std::array<std::shared_ptr<NumTextBitD_DAMAGE>, 5>& pool) {
    int32_t n = 0;
    // Both must hold, so a sprite that is taken but hidden lowers the count.
    for (const auto& s : pool) n += s->ok && s->visible();
    return n;
  }
  // The digits a number sprite shows, by how many places hold a bitmap.
  static int32_t placesShown(const NumTextSp& sp) {
    int32_t n = 0;
    // Unused places hold no bitmap, so a digit left over from a longer number would raise the
    // count.
    for (const auto& b : sp.KetaBitV) n += b->bitmapData() != nullptr;
    return n;
  }
  std::shared_ptr<EfSp> ef;
};

TEST_F(EfSpTest, BuildsEveryPoolHiddenAndFree) {
  for (const auto& b : ef->lvupBit) EXPECT_TRUE(!b->ok && !b->visible() && b->bitmapData());
  EXPECT_EQ(busy(ef->DamageTextSpV) + busy(ef->CriticalDamageTextSpV), 0);
  EXPECT_FALSE(ef->ComboTextSp->ok || ef->ComboTextSp->visible());
  // Drawing order: popups lowest, then damage, critical, combo on top.
  EXPECT_EQ(ef->numChildren(), 18 + 5 + 5 + 1);
  // Popups take indexes 0 to 17, damage 18 to 22 and critical 23 to 27, which leaves 28.
  EXPECT_EQ(ef->getChildIndex(ef->ComboTextSp.get()), 28);
  EXPECT_EQ(ef->getChildIndex(ef->DamageTextSpV[0].get()), 18);
}

// Start-up makes the layer over frames: the number pools come later, one or more at a time,
// and end in the drawing order of a layer made whole; popups of one glow share a rendering.
TEST_F(EfSpTest, NumberPoolsMadeLaterComeInTheOrderOfALayerMadeWhole) {
  auto later = make<EfSp>(true);
  EXPECT_EQ(later->numChildren(), 18);
  EXPECT_FALSE(later->DamageTextSpV[0]);
  // The argument limits how many pools are made: with 1 the damage numbers exist and the criticals
  // are still null.
  later->buildNumbers(1);
  EXPECT_TRUE(later->DamageTextSpV[4]);
  EXPECT_FALSE(later->CriticalDamageTextSpV[0]);
  later->buildNumbers();
  later->buildNumbers();  // nothing left to make
  ASSERT_EQ(later->numChildren(), ef->numChildren());
  EXPECT_EQ(later->getChildIndex(later->DamageTextSpV[0].get()), ef->getChildIndex(ef->DamageTextSpV[0].get()));
  EXPECT_EQ(later->getChildIndex(later->CriticalDamageTextSpV[0].get()),
            ef->getChildIndex(ef->CriticalDamageTextSpV[0].get()));
  EXPECT_EQ(later->getChildIndex(later->ComboTextSp.get()), ef->getChildIndex(ef->ComboTextSp.get()));
  EXPECT_EQ(ef->lvupBit[0]->bitmapData(), ef->lvupBit[9]->bitmapData());
  EXPECT_NE(ef->lvupBit[0]->bitmapData(), ef->lvupBit[1]->bitmapData());
  // Slots 1 and 10 are nine apart, like 0 and 9 above. Across two layers pixels are compared, not
  // pointers, so each layer may hold its own rendering.
  EXPECT_EQ(ef->lvupBit[1]->bitmapData()->toImage().pixels, later->lvupBit[10]->bitmapData()->toImage().pixels);
}

TEST_F(EfSpTest, ASixthNumberIsDroppedAndCriticalsHaveTheirOwnPool) {
  for (int i = 0; i < 6; ++i) ef->DamageTextSet(100 + i, 320, 400);
  EXPECT_EQ(busy(ef->DamageTextSpV), 5);
  // The pool holds 100 to 104, in pool order; 105 found no sprite.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(placesShown(*ef->DamageTextSpV[i]), 3);
  ef->CriticalDamageTextSet(7, 320, 400);
  EXPECT_EQ(busy(ef->CriticalDamageTextSpV), 1);
  // All launched in one frame: they end together, nine frames later.
  for (int f = 1; f <= 9; ++f) {
    ef->EEFFunc();
    EXPECT_EQ(busy(ef->DamageTextSpV), f < 9 ? 5 : 0) << f;
    EXPECT_EQ(busy(ef->CriticalDamageTextSpV), f < 9 ? 1 : 0) << f;
  }
  ef->DamageTextSet(1, 0, 0);
  EXPECT_TRUE(ef->DamageTextSpV[0]->ok);
}

TEST_F(EfSpTest, NumbersShowEveryDigitCentredOnTheirPoint) {
  struct Case { int32_t num; int32_t places; };
  const Case cases[] = {{0, 1}, {7, 1}, {1000, 4}, {99999999, 8}, {2147483647, 10}};
  for (const auto& c : cases) {
    test::ScriptedRandom r({0.5});
    ef->CriticalDamageTextSet(c.num, 300, 500);
    auto& s = *ef->CriticalDamageTextSpV[0];
    EXPECT_EQ(placesShown(s), c.places) << c.num;
    const double left = s.KetaBitV[c.places - 1]->x();
    EXPECT_NEAR(s.x() + left / 2, 300, 0.51) << c.num;  // the digits span [left, 0]
    EXPECT_EQ(s.y(), 500);
    EXPECT_EQ(s.rotation(), -10);
    EXPECT_EQ(s.label->x(), left / 2) << c.num;  // its left edge at the number's middle
    EXPECT_EQ(s.label->y(), 25);
    for (int f = 0; f < 9; ++f) ef->EEFFunc();
    EXPECT_FALSE(s.ok);
  }
}

TEST_F(EfSpTest, ComboRestartsWithTheNewCountAndShakesAgain) {
  auto& c = *ef->ComboTextSp;
  ef->ComboTextSet(2, 400, 300);
  // The shake covers frames 0 to 6, so after ten the position is settled. It is random, but within
  // 10 of an anchor that lies 10 above the given point.
  for (int f = 0; f < 10; ++f) ef->EEFFunc();
  const double heldX = c.x(), heldY = c.y();
  EXPECT_LE(std::abs(heldX - 400), 10);
  EXPECT_LE(std::abs(heldY - 290), 10);
  for (int f = 10; f < 20; ++f) ef->EEFFunc();
  EXPECT_EQ(c.count, 20);
  EXPECT_EQ(c.x(), heldX);  // steady where the shake left it
  EXPECT_EQ(c.y(), heldY);
  {
    // The lowest draw goes to x and the highest to y. The second stays just under 1, since a draw
    // of 1 would give 21 - 10 = 11, outside the shake's range.
    test::ScriptedRandom r({0, 1 - 1e-9});
    ef->ComboTextSet(13, 400, 300);
    EXPECT_EQ(placesShown(c), 2);
    ef->EEFFunc();
    EXPECT_EQ(c.x(), 390);
    EXPECT_EQ(c.y(), 300);  // anchor 290 plus 10
  }
  // Starts at 1 for the frame already run above. Frames 0 to 27 make 28, which shows that the
  // relaunch at count 20 went back to 0.
  int32_t frames = 1;
  while (c.ok && frames < 100) ef->EEFFunc(), ++frames;
  EXPECT_EQ(frames, 28);
  EXPECT_FALSE(c.visible());
}

TEST_F(EfSpTest, TheNineteenthPopupRestartsTheOldest) {
  // Five a frame, as a win hands out levels: all eighteen are showing at once.
  for (int i = 0; i < 18; ++i) {
    ef->LvUpTextSet(100, 200);
    // Runs after the 5th, 10th and 15th launch, so the first popup is three frames old, well short
    // of its end.
    if (i % 5 == 4) ef->EEFFunc();
  }
  // Eighteen launches bring the index round to slot 0, which is also the oldest popup.
  EXPECT_EQ(ef->lvupBitnum, 0);
  for (const auto& b : ef->lvupBit) EXPECT_TRUE(b->ok && b->visible());
  EXPECT_EQ(ef->lvupBit[0]->count, 3);
  ef->LvUpTextSet(100, 200);
  EXPECT_EQ(ef->lvupBit[0]->count, 0);
  EXPECT_DOUBLE_EQ(ef->lvupBit[0]->alpha(), efsp::kPopupStartAlpha);
  EXPECT_EQ(ef->lvupBitnum, 1);
  int32_t frames = 0;
  while (ef->lvupBit[0]->ok && frames < 100) ef->EEFFunc(), ++frames;
  // Counts 0 to 10. Without the restart the popup, already at count 3, would have ended after 8.
  EXPECT_EQ(frames, 11);
  ef->LvUpTextSet(100, 200);
  ef->LvUpTextEnd();
  for (const auto& b : ef->lvupBit) EXPECT_TRUE(!b->ok && !b->visible());
}

// Each frame raises a popup by 2 + 2 x its opacity after the frame (the last fade goes below
// 0): the frame that frees it, at opacity 0, by 2.
TEST_F(EfSpTest, APopupRisesOnEveryFrameItsFreeingFrameIncluded) {
  ef->LvUpTextSet(100, 200);
  auto& p = *ef->lvupBit[0];
  std::vector<double> rises;
  while (p.ok && rises.size() < 100) {
    const double y = p.y();
    ef->EEFFunc();
    rises.push_back(y - p.y());
  }
  ASSERT_EQ(rises.size(), 11u);
  EXPECT_NEAR(rises[9], 2 - 2 * 0.2, 1e-9);  // faded from 0.2 to -0.2
  EXPECT_NEAR(rises[10], 2, 1e-9);           // the freeing frame
  EXPECT_FALSE(p.visible());
}

}  // namespace

namespace {

// Developers: ZEN_EFSP_PNG=/path.png writes every kind of effect on a dark backdrop.
TEST_F(EfSpTest, Picture) {
  const char* path = std::getenv("ZEN_EFSP_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_EFSP_PNG to write the effect layer";
  ef->DamageTextSet(1234567, 160, 120);
  ef->CriticalDamageTextSet(2147483647, 400, 260);
  ef->ComboTextSet(12, 420, 420);
  for (int i = 0; i < 9; ++i) ef->LvUpTextSet(60 + 60 * (i % 3), 380 + 50 * (i / 3));
  // Popups start faint and reach full alpha on their second frame, so the picture is taken after a
  // few.
  for (int f = 0; f < 3; ++f) ef->EEFFunc();
  BitmapData shot(640, 560, false, 0xFF202838);
  shot.draw(*ef);
  EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
