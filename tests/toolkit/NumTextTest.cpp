/*
 * Checks numbers shown as bitmaps: a digit set is drawn once from a text field, and NumSet then
 * hands its bitmaps to the places of a sprite and returns the width shown. Place 0 holds the units
 * and has its right edge at x = 0, so higher places grow to the left. The tests read a number back
 * by comparing bitmap pointers with the digit set.
 */
#include "toolkit/NumTextBitDV.h"
#include "toolkit/NumTextSp.h"

#include "ToolkitFixture.h"
#include "toolkit/Tool_Text.h"

using namespace zen;
using zen::test::ToolkitTest;

class NumTextTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The field comes first because the digit set is drawn from it.
    field = Tool_Text::TFLEFTGet(0, 0, 2, 40, 0xFFFFFF);
    set8 = std::make_unique<NumTextBitDV>(8, *field);
  }
  int w(int d) const { return set8->NumBitD[d]->width(); }
  // The digits the sprite shows, highest place first.
  std::string shown(const NumTextBitDV& set, const NumTextSp& sp) const {
    std::string s;
    // Places count up from the units, so reading runs downwards. An unused place has no bitmap,
    // matches no digit and adds nothing.
    for (int i = int(sp.KetaBitV.size()) - 1; i >= 0; --i)
      for (int d = 0; d <= 9; ++d)
        if (sp.KetaBitV[i]->bitmapData() == set.NumBitD[d]) s += char('0' + d);
    return s;
  }
  std::shared_ptr<TextField> field;
  std::unique_ptr<NumTextBitDV> set8;
};

TEST_F(NumTextTest, BuildsTenDigitsAndLeavesTheFieldAtNine) {
  EXPECT_EQ(set8->NumBitD.size(), 10u);
  EXPECT_EQ(set8->KetaV, (std::vector<int32_t>{1, 10, 100, 1000, 10000, 100000, 1000000, 10000000}));
  EXPECT_EQ(field->text(), "9");
  for (int d = 0; d <= 9; ++d) {
    const double h = set8->NumBitD[d]->height();
    // Digits lower than the tallest are centred, rounded to the nearest pixel: 30 against 27 gives
    // int(1.5 + 0.5) = 2.
    EXPECT_EQ(set8->NumBitDPHV[d], int((set8->NumBitDMaxH - h) * 0.5 + 0.5));
  }
}

TEST_F(NumTextTest, ShowsNumbersRightAlignedWithoutLeadingZeros) {
  NumTextSp sp(8);
  struct Case { int num; const char* digits; };
  // Eight places drop the ninth digit of 123456789, a negative number shows as 0, and 0 itself
  // keeps one digit.
  const Case cases[] = {{0, "0"}, {10, "10"}, {1005, "1005"}, {123456789, "23456789"}, {-5, "0"}};
  for (const auto& c : cases) {
    int width = set8->NumSet(c.num, sp);
    EXPECT_EQ(shown(*set8, sp), c.digits) << c.num;
    // One pixel separates neighbours but none follows the last, hence the start at -1: "10" gives
    // w(1) + w(0) + 1.
    int expect = -1;
    for (const char* p = c.digits; *p; ++p) expect += w(*p - '0') + 1;
    EXPECT_EQ(width, expect) << c.num;
    EXPECT_EQ(sp.KetaBitV[0]->x() + w(c.digits[std::strlen(c.digits) - 1] - '0'), 0) << c.num;
  }
  set8->NumSet(1005, sp);
  // The sprite is reused after longer numbers, so places above the four digits must be emptied,
  // not just left alone.
  for (int i = 4; i < 8; ++i) EXPECT_EQ(sp.KetaBitV[i]->bitmapData(), nullptr);
}

TEST_F(NumTextTest, TwoPlacesShowTheLowestTwoDigits) {
  NumTextBitDV set2(2, *field);
  NumTextSp sp(2);
  EXPECT_EQ(set2.NumSet(105, sp), set2.NumBitD[0]->width() + set2.NumBitD[5]->width() + 1);
  // 105 reaches beyond the tens, so the 0 there is a real digit and is shown, while the hundreds
  // have no place.
  EXPECT_EQ(shown(set2, sp), "05");
}

TEST_F(NumTextTest, OnlyChangedPlacesGetANewBitmap) {
  NumTextSp sp(8);
  set8->NumSet(89, sp);
  auto tens = sp.KetaBitV[1]->bitmapData();
  set8->NumSet(88, sp);
  EXPECT_EQ(sp.KetaBitV[1]->bitmapData(), tens);
  EXPECT_EQ(sp.KetaBitV[0]->bitmapData(), set8->NumBitD[8]);
  // The tens keep their bitmap but still have to be placed again, because the units changed from 9
  // to 8 and their widths may differ.
  EXPECT_EQ(sp.KetaBitV[1]->x(), -w(8) - 1 - w(8));
}

TEST_F(NumTextTest, PlacesOutsideOneToTenAreClamped) {
  NumTextBitDV set(12, *field);
  EXPECT_EQ(set.Keta, 10);
  // Ten places is the most that fits: 1000000000 is the highest power of ten an int32_t can hold.
  EXPECT_EQ(set.KetaV.back(), 1000000000);
  NumTextBitDV none(-3, *field);
  EXPECT_EQ(none.Keta, 1);
}
