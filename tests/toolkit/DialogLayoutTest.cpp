#include <cmath>

#include "ToolkitFixture.h"
#include "toolkit/Bl.h"
#include "toolkit/BlButtonGF.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialogLangage.h"

using namespace zen;
using zen::test::ToolkitTest;

namespace {

// The panel's text fields in the order they were made.
std::vector<std::shared_ptr<TextField>> texts(const Sprite& panel) {
  std::vector<std::shared_ptr<TextField>> out;
  for (const auto& c : panel.children())
    if (auto t = std::dynamic_pointer_cast<TextField>(c)) out.push_back(t);
  return out;
}

double placedY(double H) { return std::max(120.0, (960 - H) * 0.4 - 20); }

// The dialog text offset of each language, in language order: 0 in Japanese and English, 4 in
// both Chinese scripts, Korean, Spanish and Indonesian.
constexpr int kOffset[] = {0, 0, 4, 4, 4, 4, 4};

}  // namespace

class DialogLayoutTest : public ToolkitTest {};

// The one-button dialog in every language: the message lowered and led by the language's
// offset, the button at least 48 down and 20 below the message, the panel 72 below it.
TEST_F(DialogLayoutTest, OneButtonDialogInEveryLanguage) {
  for (int lang = 0; lang < 7; ++lang) {
    SCOPED_TRACE(lang);
    L::LNum = lang;
    for (const char* msg : {"Hi", "A message long enough to wrap onto a second and a third line of the panel."}) {
      Select1Dialog d(msg);
      auto tf = texts(*d.panel());
      ASSERT_FALSE(tf.empty());
      const auto& m = *tf.front();
      const int t = kOffset[lang];
      EXPECT_EQ(m.x(), 10);
      EXPECT_EQ(m.y(), 8 + t);
      EXPECT_EQ(m.defaultTextFormat().leading, t);
      EXPECT_EQ(m.defaultTextFormat().size, 22);
      EXPECT_EQ(m.width(), 428);
      const double b = std::max(48.0, std::trunc(m.height() + 20));
      EXPECT_EQ(d.button()->x(), 89);
      EXPECT_EQ(d.button()->y(), b);
      EXPECT_EQ(d.button()->sw, 268);
      EXPECT_EQ(d.button()->sh, 56);
      EXPECT_EQ(d.panelHeight(), b + 72);
      EXPECT_EQ(d.panel()->x(), 96);
      EXPECT_DOUBLE_EQ(d.panel()->y(), placedY(d.panelHeight()));
    }
  }
}

// The yes/no dialog: the yes button 5 below the question, the no button 72 below it, the panel
// 140 below the yes button's top.
TEST_F(DialogLayoutTest, YesNoDialogInEveryLanguage) {
  for (int lang = 0; lang < 7; ++lang) {
    SCOPED_TRACE(lang);
    L::LNum = lang;
    Select2YNDialog d("Start a new game? Your progress in the current run will be lost.", [] {}, [] {});
    auto tf = texts(*d.panel());
    ASSERT_FALSE(tf.empty());
    const auto& q = *tf.front();
    const int t = kOffset[lang];
    EXPECT_EQ(q.y(), 8 + t);
    EXPECT_EQ(q.defaultTextFormat().leading, t);
    EXPECT_EQ(q.defaultTextFormat().size, 20);
    const double y1 = std::trunc(8 + t + q.height() + 5);
    EXPECT_EQ(d.yesButton()->x(), 89);
    EXPECT_EQ(d.yesButton()->y(), y1);
    EXPECT_EQ(d.noButton()->y(), y1 + 72);
    EXPECT_EQ(d.noButton()->sw, 268);
    EXPECT_EQ(d.panelHeight(), y1 + 140);
    EXPECT_DOUBLE_EQ(d.panel()->y(), placedY(d.panelHeight()));
  }
}

// The language chooser: the close button at the top right, the seven languages in two columns
// 68 apart under the text, and (outside Japanese) the correction form under its own text.
TEST_F(DialogLayoutTest, LanguageChooserLayout) {
  struct Case {
    int lang;
    std::size_t buttons;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 9}, Case{4, 9}}) {
    SCOPED_TRACE(c.lang);
    L::LNum = c.lang;
    std::vector<SelectDialogLangage::Func> f(9, [] {});
    f[std::size_t(c.lang) + 1] = nullptr;
    SelectDialogLangage d(f, {"Choose the language you play in.", "", "", "", "", "", "", "", "Found a mistake?"});
    const auto& b = d.buttons();
    ASSERT_EQ(b.size(), c.buttons);
    EXPECT_EQ(b[0]->x(), 304);
    EXPECT_EQ(b[0]->y(), 12);
    EXPECT_EQ(b[0]->sw, 223);
    EXPECT_EQ(b[0]->sh, 60);
    auto tf = texts(*d.panel());
    ASSERT_FALSE(tf.empty());
    EXPECT_EQ(tf.front()->y(), 76);
    const double Y1 = 76 + std::trunc(tf.front()->height()) + 8 + 8;
    const double xs[] = {16, 277, 16, 277, 16, 277, 16};
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(b[std::size_t(i) + 1]->x(), xs[i]) << i;
      EXPECT_EQ(b[std::size_t(i) + 1]->y(), Y1 + 68 * (i / 2)) << i;
      EXPECT_EQ(b[std::size_t(i) + 1]->sw, 250) << i;
      // The current language is greyed, the others take presses.
      EXPECT_EQ(b[std::size_t(i) + 1]->mouseEnabled(), i != c.lang) << i;
    }
    if (c.buttons == 9) {
      const auto& form = *b[8];
      EXPECT_EQ(form.x(), 108);
      EXPECT_EQ(form.sw, 326);
      ASSERT_GE(tf.size(), 2u);
      EXPECT_EQ(tf.back()->y(), Y1 + 272);
      EXPECT_EQ(form.y(), Y1 + 272 + std::trunc(tf.back()->height()) + 4);
      EXPECT_EQ(d.panelHeight(), form.y() + 68);
    } else {
      EXPECT_EQ(d.panelHeight(), Y1 + 272);
    }
    EXPECT_DOUBLE_EQ(d.panel()->y(), std::max(110.0, (960 - d.panelHeight()) * 0.4 - 20));
  }
}

// The three colour states as a pixel sees them: greyed halves each channel and adds 50 and
// halves the opacity; current takes 80 % and adds 100 at full opacity; normal changes nothing.
TEST_F(DialogLayoutTest, ButtonColourStatesOnPixels) {
  struct Case {
    uint32_t in, normal, greyed, current;
  };
  const Case cases[] = {
      {0xFF555555, 0xFF555555, 0x7F5C5C5C, 0xFFA8A8A8},
      {0xFFFFFFFF, 0xFFFFFFFF, 0x7FB1B1B1, 0xFFFFFFFF},
      {0xFF000000, 0xFF000000, 0x7F323232, 0xFF646464},
      {0x80FFB600, 0x80FFB600, 0x40B18D32, 0x80FFF564},
  };
  BlButton b(0, 0, 100, 40);
  for (const auto& c : cases) {
    b.NormalColorTME();
    EXPECT_EQ(b.colorTransform().apply(c.in), c.normal) << std::hex << c.in;
    EXPECT_TRUE(b.mouseEnabled());
    b.OffColorTME();
    EXPECT_EQ(b.colorTransform().apply(c.in), c.greyed) << std::hex << c.in;
    EXPECT_FALSE(b.mouseEnabled());
    b.OnColorTME();
    EXPECT_EQ(b.colorTransform().apply(c.in), c.current) << std::hex << c.in;
    EXPECT_FALSE(b.mouseEnabled());
  }
}

// The rounded button's two faces: a ring and an inner fill, each a gradient whose first colour
// holds to stop 100 and reaches its second at 255, at the opacities of each face.
TEST_F(DialogLayoutTest, RoundedButtonFaces) {
  struct Face {
    bool pressed;
    uint32_t ring0, ring1;
    double ringAlpha;
    uint32_t in0, in1;
    double inAlpha;
  };
  BlButtonGF gf(0, 0, 200, 80);
  for (const auto& f : {Face{false, 0xFFFFFF, 0xFFFFFF, 0.9, 0xCCCCCC, 0x888888, 0.5},
                        Face{true, 0xFFAA33, 0xFFEE77, 0.8, 0x444444, 0x222222, 0.8}}) {
    SCOPED_TRACE(f.pressed);
    f.pressed ? gf.on() : gf.off();
    std::vector<const GradientFill*> fills;
    for (const auto& l : gf.graphics().layers())
      if (auto* g = std::get_if<GradientFill>(&l.fill)) fills.push_back(g);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->colors, (std::vector<uint32_t>{f.ring0, f.ring1}));
    EXPECT_EQ(fills[0]->alphas, (std::vector<double>{f.ringAlpha, f.ringAlpha}));
    EXPECT_EQ(fills[1]->colors, (std::vector<uint32_t>{f.in0, f.in1}));
    EXPECT_EQ(fills[1]->alphas, (std::vector<double>{f.inAlpha, f.inAlpha}));
    for (const auto* g : fills) EXPECT_EQ(g->ratios, (std::vector<double>{100, 255}));
  }
}
