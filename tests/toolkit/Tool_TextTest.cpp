/*
 * Checks the text helpers: shared text formats and the functions that make labels, aligned fields
 * and wrapped paragraphs from them. Formats are looked up by font, size, leading and letter
 * spacing. Labels also depend on the current language, which those tests set before making the
 * field.
 */
#include "toolkit/Tool_Text.h"

#include "ToolkitFixture.h"
#include "platform/base/Trace.h"
#include "platform/text/Fonts.h"

using namespace zen;
using zen::test::ToolkitTest;

using Tool_TextTest = ToolkitTest;

TEST_F(Tool_TextTest, FormatsAreSharedPerFontAndKey) {
  auto a = Tool_Text::MakeTextFormat(1, 20);
  // The pointers are compared: equal requests give the same object, so changing a returned format
  // would change it for every holder.
  EXPECT_EQ(a, Tool_Text::MakeTextFormat(1, 20));
  auto led = Tool_Text::MakeTextFormat(1, 20, 1);
  EXPECT_NE(a, led);
  EXPECT_EQ(led->leading, 1);
  auto neg = Tool_Text::MakeTextFormat(3, 20, -2);
  EXPECT_EQ(neg->leading, -2);
  EXPECT_EQ(neg, Tool_Text::MakeTextFormat(3, 20, -2));
  EXPECT_EQ(Tool_Text::MakeTextFormat(0, 28)->font, Fonts::kDevice);
  EXPECT_EQ(Tool_Text::MakeTextFormat(5, 28)->font, "koFont");
  EXPECT_EQ(Tool_Text::MakeTextFormat(1, 20, 0, 2)->letterSpacing, 2);
}

// Size, leading and letter spacing are each their own part of the key: requests whose numbers
// would add up alike (120 = 20 + 100 x 1) still get their own formats.
TEST_F(Tool_TextTest, FormatKeysNeverCollide) {
  struct Case { int32_t size, leading, spacing; };
  // With weights of 100 and 10000 these would clash: -180 = 20 + 100 * -2, and 10020 is both 20 +
  // 10000 * 1 and 20 + 100 * 100. A clash would return a format made by an earlier case, with the
  // wrong numbers.
  const Case cases[] = {{120, 0, 0}, {20, 1, 0}, {-180, 0, 0}, {20, -2, 0},
                        {10020, 0, 0}, {20, 0, 1}, {20, 100, 0}, {120, 0, 1}};
  for (const auto& c : cases) {
    auto f = Tool_Text::MakeTextFormat(1, c.size, c.leading, c.spacing);
    EXPECT_EQ(f->size, c.size);
    EXPECT_EQ(f->leading, c.leading);
    EXPECT_EQ(f->letterSpacing, c.spacing);
  }
}

// A font number outside the table is a caller's slip: the main font, and a line in the trace.
TEST_F(Tool_TextTest, AnUnknownFontIsTracedAndGivesTheMainFont) {
  std::vector<std::string> lines;
  // The sink refers to the local list, so it is taken out again before the list goes.
  Trace::setSink([&](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(Tool_Text::MakeTextFormat(-1, 33)->font, "mainFont");
  EXPECT_EQ(Tool_Text::MakeTextFormat(6, 33)->font, "mainFont");
  Trace::setSink({});
  // One line for each bad number; -1 and 6 lie just outside the two ends of the table.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Tool_TextTest, ButtonLabelTakesTheLanguageFontAndLeadingOffset) {
  struct Case { int lnum; int font; const char* fontName; double leading; };
  // Here -1 means the font of the current language, and the Korean and Chinese fonts bring a
  // leading of -3. Naming font 1 gives the main font with leading 0 even when the language is
  // Korean.
  const Case cases[] = {{1, -1, "mainFont", 0}, {4, -1, "koFont", -3}, {2, -1, "zhFont", -3},
                        {0, -1, "mainFont", 0}, {4, 1, "mainFont", 0}, {5, 1, "mainFont", 0}};
  for (const auto& c : cases) {
    L::LNum = c.lnum;
    auto tf = Tool_Text::TFBlGet(36, "OK", 0, 0, c.font);
    EXPECT_EQ(tf->defaultTextFormat().font, c.fontName) << c.lnum;
    EXPECT_EQ(tf->defaultTextFormat().leading, c.leading) << c.lnum;
    EXPECT_EQ(tf->defaultTextFormat().color, 0xFFFFFFu);
    // A label that took the mouse would become the target in place of the button it lies on.
    EXPECT_FALSE(tf->mouseEnabled());
  }
}

// The cache flag stands before the font: a flag never reads as a font number.
TEST_F(Tool_TextTest, CacheFlagComesBeforeTheFont) {
  // Korean makes a mix-up visible: true read as a number would be font 1, the main font with
  // leading 0, not koFont with -3.
  L::LNum = 4;
  auto flagged = Tool_Text::TFBlGet(36, "OK", 0, 0, true);
  EXPECT_TRUE(flagged->cacheAsBitmap());
  EXPECT_EQ(flagged->defaultTextFormat().font, "koFont");
  EXPECT_EQ(flagged->defaultTextFormat().leading, -3);
  auto explicitFont = Tool_Text::TFBlGet(36, "OK", 0, 0, false, 1);
  EXPECT_FALSE(explicitFont->cacheAsBitmap());
  EXPECT_EQ(explicitFont->defaultTextFormat().font, "mainFont");
  EXPECT_EQ(explicitFont->defaultTextFormat().leading, 0);
  EXPECT_TRUE(Tool_Text::TFLEFTGet(0, 0, 1, 20, 0xFFFFFF, "7", 0, 0, true)->cacheAsBitmap());
  EXPECT_FALSE(Tool_Text::TFLEFTGet(0, 0, 1, 20, 0xFFFFFF, "7")->cacheAsBitmap());
}

TEST_F(Tool_TextTest, CentredAndRightFieldsKeepTheirEdge) {
  auto left = Tool_Text::TFLEFTGet(0, 0, 1, 20, 0xFFFFFF, "Zenfall");
  const double w = left->width();
  // Without any glyphs the widths below would agree at zero and prove nothing.
  ASSERT_GT(w, 10);
  auto c = Tool_Text::TFCENTERGet(0, 5, 200, 1, 20, 0xFFFFFF, "Zenfall");
  EXPECT_NEAR(c->width(), w, 0.01);
  // The field shrinks to its text and is centred on 100, the middle of the 200 given. The
  // tolerance leaves room for rounding to a whole pixel.
  EXPECT_NEAR(c->x() + c->width() / 2, 100, 0.51);
  auto r = Tool_Text::TFRIGHTGet(0, 5, 200, 1, 20, 0xFFFFFF, "Zenfall");
  EXPECT_NEAR(r->x() + r->width(), 200, 0.51);
  EXPECT_EQ(left->x(), 0);
  // Two lines in a centred field are one left-aligned block.
  auto two = Tool_Text::TFCENTERGet(0, 0, 200, 1, 20, 0xFFFFFF, "Zenfall\nZ");
  // Centring is done by moving the field, not by aligning its lines, so a short second line starts
  // at the left edge of the first.
  EXPECT_EQ(two->defaultTextFormat().align, TextAlign::Left);
  EXPECT_EQ(two->numLines(), 2);
}

TEST_F(Tool_TextTest, ParagraphsWrapAndSharpenSmallText) {
  // 47 and 48 stand on either side of the limit: below 48 text is drawn sharp, from 48 on it is
  // standard.
  auto p47 = Tool_Text::TFLEFTWGet(0, 0, 120, 47, "one two three four five");
  auto p48 = Tool_Text::TFLEFTWGet(0, 0, 120, 48, "one two three four five");
  EXPECT_EQ(p47->antiAliasType(), AntiAlias::Sharp);
  EXPECT_EQ(p48->antiAliasType(), AntiAlias::Standard);
  EXPECT_TRUE(p47->wordWrap());
  // Wrapped text keeps the width it was given and does not shrink to its longest line.
  EXPECT_NEAR(p47->width(), 120, 0.01);
  EXPECT_GT(p47->numLines(), 1);
  auto glow = Tool_Text::lvupTextFieldGet(30, 0xFF0000);
  ASSERT_EQ(glow->filters().size(), 1u);
  // std::get throws if the filter is of another kind, so this line also checks the type.
  const auto& g = std::get<GlowFilter>(glow->filters()[0]);
  EXPECT_EQ(g.color, 0xFF0000u);
  EXPECT_DOUBLE_EQ(g.alpha, 0.3);
  EXPECT_EQ(g.quality, 1);
  // The field starts empty, and its text is left to the caller.
  EXPECT_EQ(glow->text(), "");
}
