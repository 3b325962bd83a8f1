/*
 * Drives TextField through its public calls and checks the box, the text, the pixels and the cache
 * key it ends with. Tests build a field with one of two helpers, change it, then read it back; the
 * reads count, because a field growing from its left edge is fitted only when something asks for
 * the result. Typing reaches the field directly or through a StageDriver, and painting goes to a
 * Cairo surface or a BitmapData. Sizes rest on a gutter of 2 pixels on each side, hence the 4
 * between box and text measures.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/app/StageDriver.h"
#include "platform/base/Utf16.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

using namespace zen;

namespace {

std::shared_ptr<TextField> field(double size = 20) {
  auto f = make<TextField>();
  TextFormat fmt;
  fmt.size = size;
  f->setDefaultTextFormat(fmt);
  return f;
}

// A limit of 0 means none. The fixed 300 by 40 box leaves 296 by 36 for the text inside the
// gutter.
std::shared_ptr<TextField> inputField(int maxChars) {
  auto f = field();
  f->setType(TextFieldType::Input);
  f->setMaxChars(maxChars);
  f->setWidth(300);
  f->setHeight(40);
  return f;
}

// The field's own painting, at its origin, into a transparent surface.
struct Painted {
  // Owned here and freed by the destructor, so the pixels can be read as long as this object
  // lives.
  cairo_surface_t* s;
  explicit Painted(const TextField& f, int w, int h) {
    s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    f.customContent()->paintContent(cr);
    cairo_destroy(cr);
    // Cairo asks for a flush before the image data is read directly, so that pending drawing has
    // reached it.
    cairo_surface_flush(s);
  }
  ~Painted() { cairo_surface_destroy(s); }
  // x and y must lie inside the surface. Pixels are premultiplied ARGB in native byte order, so
  // opaque red reads as 0xFFFF0000.
  uint32_t at(int x, int y) const {
    // The stride is in bytes and may exceed four times the width, so the row is found in bytes
    // before the cast.
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
};

}  // namespace

TEST(TextField, AutoSizeKeepsItsEdge) {
  // The anchor is the point that must not move. With x 100 and width 200 it is 100 for Left, 200
  // for Center and 300 for Right.
  struct Case { TextFieldAutoSize mode; double anchor(double x, double w) const {
    return mode == TextFieldAutoSize::Left ? x : mode == TextFieldAutoSize::Center ? x + w / 2 : x + w; } };
  for (Case c : {Case{TextFieldAutoSize::Left}, Case{TextFieldAutoSize::Center}, Case{TextFieldAutoSize::Right}}) {
    auto f = field();
    f->setX(100);
    f->setWidth(200);
    double anchor = c.anchor(100, 200);
    f->setAutoSize(c.mode);
    // Going from short to long to a single letter makes the box both grow and shrink.
    for (const char* text : {"Short", "A much longer line of text", "W"}) {
      f->setText(text);
      EXPECT_NEAR(f->boxWidth(), f->textWidth() + 4, 1e-9) << text;
      EXPECT_NEAR(f->boxHeight(), f->textHeight() + 4, 1e-9) << text;
      // If a text made the box 60 wide, x would have to be 170 when centred and 240 when
      // right-aligned.
      EXPECT_NEAR(c.anchor(f->x(), f->boxWidth()), anchor, 1e-9) << int(c.mode) << " " << text;
    }
  }
}

// A field growing from its left edge fits its box to a new text only when the box is next
// read or drawn. Whatever comes after the texts, it must end as a field read after every
// change does.
TEST(TextField, LeftFitWaitsForAReadAndEndsTheSame) {
  struct Case {
    const char* name;
    void (*then)(TextField&);
  };
  // Several cases depend on the width already fitted: word wrap, for one, must start from the box
  // of "Two\nlines", not from 300 or from an earlier text's box.
  const Case cases[] = {
      {"nothing more", [](TextField&) {}},
      {"a colour", [](TextField& f) { f.setTextColor(0xFF0000); }},
      {"word wrap from the fitted box", [](TextField& f) { f.setWordWrap(true); f.setText("one two three four five"); }},
      {"no more fitting", [](TextField& f) { f.setAutoSize(TextFieldAutoSize::None); }},
      {"centred from the fitted box", [](TextField& f) { f.setAutoSize(TextFieldAutoSize::Center); f.setText("W"); }},
      {"a width set", [](TextField& f) { f.setWidth(40); }},
      {"a bigger font", [](TextField& f) { TextFormat t = f.defaultTextFormat(); t.size = 30; f.setDefaultTextFormat(t); }},
      {"an input field", [](TextField& f) { f.setType(TextFieldType::Input); f.setText("typed in"); }},
  };
  for (const Case& c : cases) {
    auto eager = field(), lazy = field();
    for (auto& f : {eager, lazy}) {
      f->setX(30);
      f->setWidth(300);
      f->setAutoSize(TextFieldAutoSize::Left);
    }
    for (const char* text : {"A much longer line of text", "Short", "Two\nlines"}) {
      eager->setText(text);
      // Read only for its effect: it fits the box to this text before the next one arrives.
      eager->boxWidth();
      lazy->setText(text);
    }
    c.then(*eager);
    eager->boxWidth();
    // Here the fit to the last text is still waiting when the change arrives, which is the
    // situation under test.
    c.then(*lazy);
    EXPECT_EQ(lazy->boxWidth(), eager->boxWidth()) << c.name;
    EXPECT_EQ(lazy->boxHeight(), eager->boxHeight()) << c.name;
    EXPECT_EQ(lazy->x(), eager->x()) << c.name;
    EXPECT_EQ(lazy->numLines(), eager->numLines()) << c.name;
    EXPECT_EQ(lazy->customContent()->contentCacheKey(), eager->customContent()->contentCacheKey()) << c.name;
  }
}

TEST(TextField, TextsSetBetweenReadsAreLaidOutOnce) {
  auto f = field();
  f->setAutoSize(TextFieldAutoSize::Left);
  f->setText("T");
  // A baseline, so that builds made so far do not count.
  const int before = f->layout().builds();
  for (const char* text : {"Ty", "Typ", "Typed", "Typed out"}) f->setText(text);
  // These reads call for the layout, and the four texts before them must cost one build together.
  EXPECT_NEAR(f->width(), f->textWidth() + 4, 1e-9);  // the display tree sees the fitted box
  EXPECT_EQ(f->layout().builds(), before + 1);
  EXPECT_EQ(f->layout().shapedText(), "Typed out");
}

TEST(TextField, AutoSizeWithWordWrapGrowsDownOnly) {
  auto f = field();
  f->setX(10);
  f->setWidth(150);
  f->setWordWrap(true);
  f->setAutoSize(TextFieldAutoSize::Center);
  f->setText("one");
  double oneLine = f->boxHeight();
  f->setText("one two three four five six seven eight nine ten");
  EXPECT_EQ(f->boxWidth(), 150);
  EXPECT_EQ(f->x(), 10);
  EXPECT_GT(f->numLines(), 2);
  // The box of one line is h + 4 high, so 2 * oneLine - 4 is 2h + 4, exactly the box of two lines;
  // the text must need more.
  EXPECT_GT(f->boxHeight(), 2 * oneLine - 4);
  EXPECT_LE(f->textWidth(), 146);
}

TEST(TextField, WithoutAutoSizeTheBoxStays) {
  auto f = field();
  f->setWidth(50);
  f->setHeight(30);
  f->setText("a line far wider than fifty pixels");
  EXPECT_EQ(f->boxWidth(), 50);
  EXPECT_EQ(f->boxHeight(), 30);
  // Shows that the box stayed although the text did not fit it.
  EXPECT_GT(f->textWidth(), 50);
  EXPECT_NEAR(f->width(), 50, 1e-9);  // the display tree sees the box
}

TEST(TextField, MeasuresGrowWithTextAndSize) {
  auto a = field(20), b = field(20), c = field(40);
  a->setText("12");
  b->setText("123");
  c->setText("123");
  EXPECT_GT(b->textWidth(), a->textWidth());
  // The size doubles; 1.8 leaves room for rounding in the font's measures.
  EXPECT_GT(c->textWidth(), 1.8 * b->textWidth());
  EXPECT_GT(c->textHeight(), 1.8 * b->textHeight());
}

TEST(TextField, TypedTextStopsAtTheLimitInSixteenBitUnits) {
  // Four bytes and one code point as well, so counting in either of those would give other results
  // below.
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600: two 16-bit units
  struct Case { int limit; std::vector<std::string> typed; std::string expect; };
  // In the limit 10 case the first two pieces take 6 and 3 units, so one character of the third
  // still fits. In the limit 4 case "abc" leaves one unit, too few for the pair.
  const Case cases[] = {
      {5, {"ab" + smile + smile}, "ab" + smile},          // the pair that would cross 5 is dropped whole
      {5, {"ab" + smile, "c", "d"}, "ab" + smile + "c"},
      {4, {"abc" + smile}, "abc"},
      {10, {"ゼンフォール", "です。", "あいう"}, "ゼンフォールです。あ"},
      {0, {"no", " limit"}, "no limit"},
  };
  for (const auto& c : cases) {
    auto f = inputField(c.limit);
    for (const auto& t : c.typed) f->insertText(t);
    EXPECT_EQ(f->text(), c.expect);
    if (c.limit) {
      EXPECT_LE(utf16Length(f->text()), std::size_t(c.limit));
    }
  }
  auto full = inputField(3);
  EXPECT_TRUE(full->insertText("abc"));
  EXPECT_FALSE(full->insertText("d"));
  // The starting text is the program's, not typed: it is not cut.
  full->setText("longer than three");
  EXPECT_EQ(full->text(), "longer than three");
  // The text is already 17 units long against a limit of 3, which must count as no room left.
  EXPECT_FALSE(full->insertText("x"));
}

TEST(TextField, CompositionShowsUntilCommittedAndThenCounts) {
  auto f = inputField(4);
  f->insertText("ab");
  // Two units and four more pass the limit of 4, yet the composition shows whole; the limit
  // applies at the commit.
  f->setComposition("にほんご");
  EXPECT_EQ(f->text(), "ab");
  EXPECT_EQ(f->layout().shapedText(), "abにほんご");
  double composing = f->textWidth();
  f->backspace();  // belongs to the input method while it composes
  EXPECT_EQ(f->text(), "ab");
  f->insertText("日本語");  // the commit replaces the composition, cut to the limit
  EXPECT_EQ(f->composition(), "");
  EXPECT_EQ(f->text(), "ab日本");
  EXPECT_LT(f->textWidth(), composing);
}

TEST(TextField, EditingAtTheCaret) {
  auto f = inputField(0);
  // The literal is split because "\x80b" would be read as one longer hex escape. The caret stands
  // at the end after setText, so the first backspace takes the "b".
  f->setText("a\xF0\x9F\x98\x80" "b");
  f->backspace();
  EXPECT_EQ(f->text(), "a\xF0\x9F\x98\x80");
  f->backspace();  // the whole pair, never half of it
  EXPECT_EQ(f->text(), "a");
  f->insertText("cd");
  // Puts the caret between "c" and "d".
  f->moveCaret(-1);
  f->insertText("X");
  EXPECT_EQ(f->text(), "acXd");
  f->caretToStart();
  f->backspace();
  EXPECT_EQ(f->text(), "acXd");
  f->insertText("^");
  f->caretToEnd();
  f->insertText("$");
  EXPECT_EQ(f->text(), "^acXd$");
  int changes = 0;
  f->addEventListener(Event::CHANGE, "count", [&](Event&) { ++changes; });
  f->insertText("1");
  f->backspace();
  f->setText("by the program");
  // The insertion and the backspace count one each; setText by the program raises no CHANGE.
  EXPECT_EQ(changes, 2);
}

TEST(TextField, LineBreaksOnlyInMultilineFields) {
  auto one = inputField(0);
  // A single-line field drops the breaks and the control character, and joins what is left.
  one->insertText("a\nb\r\nc\rd\x01");
  EXPECT_EQ(one->text(), "abcd");
  auto multi = inputField(0);
  multi->setMultiline(true);
  multi->insertText("a\nb\r\nc\rd");
  // "\r\n" becomes one break and a lone "\r" becomes "\n": three breaks, four lines.
  EXPECT_EQ(multi->text(), "a\nb\nc\nd");
  EXPECT_EQ(multi->numLines(), 4);
}

TEST(TextField, IllFormedUtf8NeverReachesTheText) {
  auto f = inputField(0);
  // C0 AF is an overlong form, which UTF-8 forbids; below, ED A0 80 encodes a surrogate and FF can
  // never occur.
  f->setText(std::string("ok\xC0\xAF", 4));
  EXPECT_TRUE(isValidUtf8(f->text()));
  f->insertText(std::string("\xED\xA0\x80!", 4));
  f->setComposition(std::string("\xFF", 1));
  EXPECT_TRUE(isValidUtf8(f->text()));
  // The shaped text also holds the composition, which text() leaves out.
  EXPECT_TRUE(isValidUtf8(f->layout().shapedText()));
  EXPECT_GT(f->textWidth(), 0);
}

TEST(TextField, InputFieldTakesFocusOnPressAndLosesItElsewhere) {
  auto stage = make<Stage>(640, 960);
  StageDriver driver(stage);
  auto in = inputField(0);
  in->setX(100);
  in->setY(100);
  stage->addChild(in);
  auto label = field();
  label->setX(100);
  label->setY(300);
  label->setWidth(200);
  label->setHeight(40);
  stage->addChild(label);

  driver.pointerDown(150, 120);
  driver.pointerUp(150, 120);
  EXPECT_TRUE(in->hasFocus());
  EXPECT_EQ(driver.focusedField(), in.get());
  driver.typeText("名前");
  driver.compose("か");
  EXPECT_EQ(in->layout().shapedText(), "名前か");
  // Commits in place of the composed "か", giving "名前火"; the backspace then takes the last
  // character.
  driver.typeText("火");
  driver.backspace();
  EXPECT_EQ(in->text(), "名前");

  driver.pointerDown(150, 320);  // on a plain label
  EXPECT_FALSE(in->hasFocus());
  EXPECT_EQ(driver.focusedField(), nullptr);
  // With no field focused, typed text must reach neither the input nor the label.
  driver.typeText("lost");
  EXPECT_EQ(in->text(), "名前");
  EXPECT_EQ(label->text(), "");
  stage->removeChildren();
}

TEST(TextField, PaintsBackgroundBorderAndTextInsideItsBox) {
  auto f = field(24);
  f->setWidth(120);
  f->setHeight(40);
  f->setBackground(true);
  f->setBackgroundColor(0x0000FF);
  f->setBorder(true);
  f->setBorderColor(0xFF0000);
  f->setTextColor(0xFFFFFF);
  f->setText("HHHHHHHHHHHHHHHHHHHHHHHH");  // runs past the box
  // The surface is larger than the 120 by 40 box, so anything painted past the box would land on a
  // pixel that can be read.
  Painted p(*f, 160, 60);
  EXPECT_EQ(p.at(0, 0), 0xFFFF0000u);     // border
  // The last pixel inside the box: the border is drawn within it, not around it.
  EXPECT_EQ(p.at(119, 39), 0xFFFF0000u);
  EXPECT_EQ(p.at(60, 38), 0xFF0000FFu);   // background below the glyphs
  EXPECT_EQ(p.at(130, 20), 0u);           // nothing outside the box
  int white = 0;
  // Leaves out the gutter and border, and counts only pure white, so blended glyph edges do not
  // add to it.
  for (int x = 2; x < 118; ++x)
    for (int y = 2; y < 38; ++y) white += p.at(x, y) == 0xFFFFFFFFu;
  EXPECT_GT(white, 100);
}

TEST(TextField, CacheKeyFollowsTheLook) {
  auto a = field(), b = field();
  a->setText("same");
  b->setText("same");
  const CustomContent* ca = a->customContent();
  EXPECT_FALSE(ca->contentCacheKey().empty());
  EXPECT_EQ(ca->contentCacheKey(), b->customContent()->contentCacheKey());
  std::string before = ca->contentCacheKey();
  // Each change is compared with the key just before it, so each must alter the key by itself. The
  // same content pointer is asked throughout.
  for (auto change : std::vector<std::function<void()>>{
           [&] { a->setText("other"); }, [&] { a->setTextColor(0x123456); },
           [&] { a->setAntiAliasType(AntiAlias::Sharp); }, [&] { a->setWidth(33); },
           [&] { a->setBorder(true); }}) {
    change();
    EXPECT_NE(ca->contentCacheKey(), before);
    before = ca->contentCacheKey();
  }
  // 33 comes from the setWidth above; 100 is the height a new field has.
  EXPECT_EQ(ca->contentBounds(), (Rect{0, 0, 33, 100}));
}

TEST(TextField, InputScrollsToKeepTheCaretInTheBox) {
  auto one = inputField(0);
  one->setWidth(120);
  one->insertText("a line typed well past the right edge of the box");
  // 116 is the box width less the gutters. The caret is given in layout coordinates, so the scroll
  // is subtracted to find where it shows.
  auto c = one->layout().caretRect(one->caretIndex(), 116);
  EXPECT_GT(one->scrollX(), 0);
  EXPECT_LE(c.x + c.width - one->scrollX(), 116 + 1e-9);
  one->caretToStart();
  EXPECT_EQ(one->scrollX(), 0);

  auto multi = inputField(512);
  multi->setMultiline(true);
  multi->setWordWrap(true);
  multi->setWidth(200);
  multi->setHeight(60);
  // Eight breaks leave the caret on a ninth, empty line, far below the 56 pixels the box can show.
  for (int i = 0; i < 8; ++i) multi->insertText("line\n");
  EXPECT_EQ(multi->scrollX(), 0);
  auto mc = multi->layout().caretRect(multi->caretIndex(), 196);
  EXPECT_GT(multi->scrollY(), 0);
  EXPECT_LE(mc.y + mc.height - multi->scrollY(), 56 + 1e-9);
  // A plain label never scrolls.
  auto label = field();
  label->setWidth(50);
  label->setText("far too long for fifty pixels");
  EXPECT_EQ(label->scrollX(), 0);
}

TEST(TextField, DrawsIntoABitmapWithItsFilters) {
  // How digit bitmaps are made: the field as it shows, filters included, cropped later.
  auto f = field(40);
  f->setTextColor(0xFFFFFF);
  f->setAntiAliasType(AntiAlias::Sharp);
  f->setAutoSize(TextFieldAutoSize::Left);
  f->setText("7");
  auto plain = std::make_shared<BitmapData>(int(f->boxWidth()), int(f->boxHeight()), true, 0);
  plain->draw(*f);
  // Bounds of the pixels whose alpha is not zero, which is where the digit left ink.
  Rect ink = plain->getColorBoundsRect(0xFF000000, 0, false);
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.x, 2);  // inside the gutter
  // A distance of 4 at 45 degrees moves the shadow about 2.8 pixels right and as many down, so the
  // ink must reach further on those two sides.
  f->setFilters({DropShadowFilter{4, 45, 0x000000, 1, 2, 2, 1, 1}});
  auto shadowed = std::make_shared<BitmapData>(int(f->boxWidth()), int(f->boxHeight()), true, 0);
  shadowed->draw(*f);
  Rect withShadow = shadowed->getColorBoundsRect(0xFF000000, 0, false);
  EXPECT_GT(withShadow.right(), ink.right());
  EXPECT_GT(withShadow.bottom(), ink.bottom());
}
