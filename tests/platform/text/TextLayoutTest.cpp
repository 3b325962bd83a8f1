#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"

using namespace zen;

namespace {

TextLayout::Params params(const std::string& text, double size = 20) {
  TextLayout::Params p;
  p.text = text;
  p.format.size = size;
  return p;
}

double widthOf(const TextLayout::Params& p) {
  TextLayout l;
  l.set(p);
  return l.textWidth();
}

// Paints into an ARGB surface and counts pixels with any alpha.
int inkPixels(const TextLayout& l, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // The text starts 2 pixels in, and w - 4 leaves the same margin on the right.
  l.paint(cr, 2, 2, w - 4);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  int n = 0, stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24) ++n;
  cairo_surface_destroy(s);
  return n;
}

}  // namespace

TEST(Fonts, GameFilesAreRegisteredAndNamesMapToFaces) {
  const auto& files = Fonts::ensureLoaded();
  EXPECT_GE(files.size(), 4u);
  EXPECT_EQ(Fonts::face("zhFont").families, "Noto Sans CJK TC");
  EXPECT_EQ(Fonts::face("koFont").language, "ko");
  EXPECT_TRUE(Fonts::face("dameFont").bold);
  // A name the game never registered is taken as a family.
  EXPECT_EQ(Fonts::face("DejaVu Serif").families, "DejaVu Serif");
}

TEST(TextLayout, WidthGrowsWithTextAndSize) {
  double a = widthOf(params("AB")), abc = widthOf(params("ABC")), big = widthOf(params("ABC", 40));
  EXPECT_GT(a, 0);
  EXPECT_GT(abc, a);
  // Doubling the size from 20 to 40 should double the width. The 10 percent allows for rounding of
  // the glyph advances.
  EXPECT_NEAR(big, abc * 2, abc * 0.1);
  EXPECT_EQ(widthOf(params("")), 0);
}

TEST(TextLayout, EveryScriptOfTheGameHasGlyphs) {
  // Each sample in the font its language uses draws real ink and no missing-glyph boxes.
  struct Case { const char* font; const char* text; };
  const Case cases[] = {
      {"mainFont", "はじめから"}, {"mainFont", "Start"}, {"mainFont", "¡Año nuevo!"},
      {"mainFont", "Mulai"}, {"zhFont", "開始遊戲"}, {"zhHansFont", "开始游戏"},
      {"koFont", "게임 시작"}, {Fonts::kDevice, "名前 abc"}, {Fonts::kDevice, "Ελλάδα Привет"},
  };
  for (const auto& c : cases) {
    TextLayout l;
    auto p = params(c.text, 24);
    p.format.font = c.font;
    l.set(p);
    EXPECT_GT(l.textWidth(), 24) << c.text;
    // Boxes drawn for missing glyphs are ink too, so the pixel count below could not tell them
    // from real letters.
    EXPECT_EQ(l.unknownGlyphs(), 0) << c.text;
    EXPECT_GT(inkPixels(l, int(l.textWidth()) + 8, int(l.textHeight()) + 8), 40) << c.text;
  }
}

TEST(TextLayout, LetterSpacingAndLeadingMayBeNegative) {
  auto p = params("ABCDEF");
  double plain = widthOf(p);
  p.format.letterSpacing = 3;
  double wide = widthOf(p);
  p.format.letterSpacing = -2;
  double tight = widthOf(p);
  // Six letters at 3 extra pixels give 18. The tolerance also accepts 15, where the last letter
  // gets no spacing after it. The next check does the same with 6 * 2 = 12.
  EXPECT_NEAR(wide - plain, 18, 3.1);
  EXPECT_NEAR(plain - tight, 12, 2.1);

  TextLayout one, loose, squeezed;
  auto two = params("A\nB");
  one.set(params("A"));
  loose.set(two);
  two.format.leading = -6;
  squeezed.set(two);
  EXPECT_EQ(loose.lineCount(), 2);
  // Leading counts once for two lines, between them, so -6 takes away 6 pixels and not 12.
  EXPECT_NEAR(loose.textHeight() - squeezed.textHeight(), 6, 0.01);
  EXPECT_NEAR(loose.textHeight(), 2 * one.textHeight(), 0.01);
}

TEST(TextLayout, WrapsAtTheGivenWidth) {
  auto p = params("The quick brown fox jumps over the lazy dog");
  double oneLine = widthOf(p);
  p.wrapWidth = 120;
  TextLayout l;
  l.set(p);
  EXPECT_GT(l.lineCount(), 2);
  EXPECT_LE(l.textWidth(), 120);
  // Shows that the text really needed wrapping: unwrapped, it is wider than the limit.
  EXPECT_GT(oneLine, 120);
  // Japanese has no spaces and still wraps.
  auto ja = params("これは日本語の長い文章で空白がありません");
  ja.format.font = "mainFont";
  ja.wrapWidth = 100;
  l.set(ja);
  EXPECT_GT(l.lineCount(), 2);
  EXPECT_LE(l.textWidth(), 100);
}

TEST(TextLayout, IllFormedUtf8IsReplacedBeforeShaping) {
  TextLayout l;
  // The length is passed explicitly and covers all 8 bytes. C3 lacks its continuation byte and
  // becomes one replacement character, while the bracket after it is kept. FF gives one more and
  // ED A0 80 gives one for each byte, so four follow the bracket.
  l.set(params(std::string("ok\xC3(\xFF\xED\xA0\x80", 8)));
  EXPECT_EQ(l.shapedText(), "ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_GT(l.textWidth(), 0);
}

TEST(TextLayout, RebuildsOnlyWhenSomethingChanged) {
  TextLayout l;
  // Builds are counted from here, so the test does not rely on the counter starting at zero.
  int start = l.builds();
  l.set(params("same"));
  l.set(params("same"));
  EXPECT_EQ(l.builds(), start + 1);
  auto p = params("same");
  p.antiAlias = AntiAlias::Sharp;
  l.set(p);
  EXPECT_EQ(l.builds(), start + 2);
}

TEST(TextLayout, LinesAlignInsideTheBox) {
  auto p = params("W\nWWW");
  p.format.align = TextAlign::Right;
  TextLayout l;
  l.set(p);
  double box = 200;
  // Index 2 is the first letter of the second line: W is at 0 and the line break at 1.
  auto first = l.caretRect(0, box), second = l.caretRect(2, box);
  EXPECT_GT(first.x, second.x);
  // Right alignment leaves the free space on the left, so the line starts at 200 less its own
  // width.
  EXPECT_NEAR(first.x, box - widthOf(params("W")), 1.0);
}

TEST(TextLayout, SharpModeSnapsGlyphsToWholePixels) {
  auto p = params("Level 125000 レベル", 13);
  TextLayout standard, sharp;
  standard.set(p);
  p.antiAlias = AntiAlias::Sharp;
  sharp.set(p);
  // Advances of whole pixels add up to a whole width. In standard mode the same text at size 13
  // keeps a fraction.
  EXPECT_EQ(sharp.textWidth(), std::floor(sharp.textWidth()));
  EXPECT_NE(standard.textWidth(), std::floor(standard.textWidth()));
  EXPECT_NE(inkPixels(standard, 200, 30), 0);
  EXPECT_NE(inkPixels(sharp, 200, 30), 0);
}

TEST(TextLayout, AbsurdFormatValuesStillLayOut) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Case { double size, leading, spacing, wrap; };
  // Covers NaN, infinity, negative and huge values in size, leading, letter spacing and wrap
  // width, alone and together.
  const Case cases[] = {{nan, 0, 0, -1}, {20, nan, nan, nan}, {20, 1e12, -1e12, inf},
                        {-5, -1e9, 0, 0}, {inf, 0, 0, 1e15}};
  for (const auto& c : cases) {
    auto p = params("Ab\nçd", c.size);
    p.format.leading = c.leading;
    p.format.letterSpacing = c.spacing;
    p.wrapWidth = c.wrap;
    TextLayout l;
    l.set(p);
    // Rejects NaN as well as infinity. The height check also fails on NaN, because any comparison
    // with it is false.
    EXPECT_TRUE(std::isfinite(l.textWidth()));
    EXPECT_GE(l.textHeight(), 0);
  }
}

namespace {

std::vector<uint32_t> painted(const TextLayout& l, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  l.paint(cr, 1.5, 2, w - 4);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::vector<uint32_t> px(std::size_t(w) * h);
  const unsigned char* d = cairo_image_surface_get_data(s);
  // Rows are copied one by one without stride padding, so two results of equal size can be
  // compared directly.
  for (int y = 0; y < h; ++y)
    std::memcpy(&px[std::size_t(y) * w], d + y * cairo_image_surface_get_stride(s), std::size_t(w) * 4);
  cairo_surface_destroy(s);
  return px;
}

}  // namespace

// A text laid out again by another field (a message over its shadow, in another colour or
// alignment) takes the shapes already made; it must measure and paint exactly as if shaped on
// its own, and a change of anything that shapes must not take them.
TEST(TextLayout, ATextLaidOutAgainPaintsAsIfShapedAlone) {
  // Takes the params by value, so base stays unchanged for the next use.
  auto with = [](TextLayout::Params p, uint32_t color, TextAlign align) {
    p.format.color = color;
    p.format.align = align;
    return p;
  };
  TextLayout::Params base = params("An enemy appears!\nレベル 125000 ¿Qué?", 23);
  base.wrapWidth = 150;
  const TextLayout::Params shadow = with(base, 0x202020, TextAlign::Center);
  auto alone = [&](const TextLayout::Params& p) {
    // Enough other texts in between that nothing laid out before is taken.
    for (int i = 0; i < 16; ++i) {
      TextLayout other;
      other.set(params("filler " + std::to_string(i)));
    }
    TextLayout l;
    l.set(p);
    return std::make_pair(painted(l, 200, 160), l.textWidth());
  };
  const auto [shadowAlone, shadowWidth] = alone(shadow);
  TextLayout front, back;
  // This must come before back.set: it makes the shapes that the shadow, differing only in colour
  // and alignment, can then take.
  front.set(with(base, 0xFFFFFF, TextAlign::Left));
  back.set(shadow);
  // Compared exactly, with no tolerance, since reused shapes must measure the same as fresh ones.
  EXPECT_EQ(back.textWidth(), shadowWidth);
  EXPECT_TRUE(painted(back, 200, 160) == shadowAlone);

  // What changes the shapes is laid out anew.
  TextLayout::Params wider = shadow;
  wider.wrapWidth = 400;
  TextLayout::Params bolder = shadow;
  bolder.format.bold = true;
  TextLayout::Params sharper = shadow;
  sharper.antiAlias = AntiAlias::Sharp;
  for (const auto& p : {wider, bolder, sharper}) {
    TextLayout primed, l;
    // Laid out just before l, so shapes wrongly taken from the shadow would show up in l. The call
    // to alone() has to come after both, as its filler texts would push the shadow's shapes out.
    primed.set(shadow);
    l.set(p);
    const auto [px, width] = alone(p);
    EXPECT_EQ(l.textWidth(), width);
    EXPECT_TRUE(painted(l, 200, 160) == px);
    // Makes sure the change is visible at all. Otherwise wrongly reused shapes would pass the
    // check above.
    EXPECT_FALSE(px == shadowAlone);
  }
}

// An empty text is measured without Pango: one line of the line height, no width. It must
// measure exactly as Pango measures the same empty layout, in every font, size and setting.
TEST(TextLayout, AnEmptyTextMeasuresAsPangoMeasuresIt) {
  struct Case { const char* font; double size; bool bold; AntiAlias aa; double leading, spacing, wrap; };
  const Case cases[] = {
      {"mainFont", 12, false, AntiAlias::Standard, 0, 0, -1},     // the default field
      {"mainFont", 22, true, AntiAlias::Sharp, 0, 0, -1},          // bold, hinted
      {"dameFont", 54, false, AntiAlias::Sharp, 0, 0, -1},         // a face that is always bold, Latin first
      {"main2Font", 15, false, AntiAlias::Standard, 0, 0, -1},     // condensed
      {"zhFont", 23, false, AntiAlias::Standard, 0, 0, -1},        // another language than the main font's
      {"koFont", 17, false, AntiAlias::Sharp, 0, 0, -1},
      {Fonts::kDevice, 20, false, AntiAlias::Standard, 0, 0, -1},  // no language at all
      {"DejaVu Serif", 19, false, AntiAlias::Standard, 0, 0, -1},  // a family name of no face
      {"mainFont", 13.3, false, AntiAlias::Standard, 0, 0, -1},    // a line height of a fraction of a unit
      {"mainFont", 0.2, false, AntiAlias::Standard, 0, 0, -1},     // below the smallest size
      {"mainFont", std::nan(""), false, AntiAlias::Standard, 0, 0, -1},
      {"mainFont", 66, false, AntiAlias::Standard, 9, 0, -1},      // leading is only between lines
      {"mainFont", 30, false, AntiAlias::Standard, -12, 3, 0},     // wrapped to nothing, spaced
      {"mainFont", 30, false, AntiAlias::Sharp, 4, -2, 120},
  };
  std::vector<std::string> wrong;
  for (const auto& c : cases) {
    TextLayout::Params p;
    p.format.font = c.font;
    p.format.size = c.size;
    p.format.bold = c.bold;
    p.format.leading = c.leading;
    p.format.letterSpacing = c.spacing;
    p.antiAlias = c.aa;
    p.wrapWidth = c.wrap;
    p.text = "x";  // laid out once with a text, so the empty one that follows is a change
    TextLayout l;
    l.set(p);
    p.text.clear();
    l.set(p);
    PangoLayout* pl = TextLayout::newPangoLayout(p, "");
    PangoRectangle logical;
    pango_layout_get_extents(pl, nullptr, &logical);
    const int lines = pango_layout_get_line_count(pl);
    g_object_unref(pl);
    const double height = std::max(0.0, double(logical.height) / PANGO_SCALE);
    if (l.textHeight() != height || l.textWidth() != 0 || l.lineCount() != lines || l.unknownGlyphs() != 0)
      wrong.push_back(std::string(c.font) + " " + std::to_string(c.size) + ": " + std::to_string(l.textHeight()) +
                      " high, Pango " + std::to_string(height));
  }
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// A caret in an empty text stands where Pango puts it, in the font's own height.
TEST(TextLayout, TheCaretOfAnEmptyTextIsPangos) {
  TextLayout::Params p = params("", 22);
  TextLayout l;
  l.set(p);
  PangoLayout* pl = TextLayout::newPangoLayout(p, "");
  PangoRectangle strong;
  pango_layout_get_cursor_pos(pl, 0, &strong, nullptr);
  g_object_unref(pl);
  const auto c = l.caretRect(0, 100);
  EXPECT_EQ(c.y, double(strong.y) / PANGO_SCALE);
  EXPECT_EQ(c.height, double(strong.height) / PANGO_SCALE);
  EXPECT_GT(c.height, 0);
  EXPECT_EQ(inkPixels(l, 60, 40), 0);
}
