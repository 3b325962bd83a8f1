// The bottom status panel: its numbers after a refresh on both screen heights, the zone line,
// and the labels that change by language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/L.h"
#include "field/BonasTxt.h"
#include "field/FieldScreen.h"
#include "field/StageMapBottomI.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

using namespace zen;
using zen::test::FieldScreen;

namespace {

// Walks the display tree depth first, adding a text field's string before those of its children.
// Visibility is not looked at, so hidden fields count too.
void collectTexts(const DisplayObject& o, std::vector<std::string>& out) {
  if (auto* tf = dynamic_cast<const TextField*>(&o)) out.push_back(tf->text());
  if (auto* c = o.asContainer())
    for (const auto& child : c->children()) collectTexts(*child, out);
}

// Compares whole strings, so a label that is only part of a longer text does not count as shown.
bool shows(const StageMapBottomI& p, const std::string& text) {
  std::vector<std::string> all;
  collectTexts(p, all);
  for (const auto& t : all)
    if (t == text) return true;
  return false;
}

class StageMapBottomITest : public FieldScreen {
 protected:
  // Screen height and language are set before the run is made, and the ticks then carry the load
  // to its end, so the tests read a finished panel.
  void launchRun(int32_t h, int32_t language) {
    setScreen(640, h);
    device.store("sodata")->set("langeNum", language);
    newRun();
    ticksUntilLoaded();
  }
  StageMapBottomI& panel() { return *map().stageMapBottomI; }
};

TEST_F(StageMapBottomITest, NumbersAfterARefreshOnBothHeights) {
  for (int32_t h : {960, 1080}) {
    SCOPED_TRACE(h);
    // The fixture is rebuilt by hand because gtest sets it up once per test, not once per height.
    // The panel reference is therefore taken again in each pass.
    TearDown();
    SetUp();
    launchRun(h, 1);
    ASSERT_EQ(Const::AppH(), h);
    // The panel starts 180 above the bottom edge on the shorter screen and 220 above it on the
    // taller one.
    EXPECT_EQ(panel().y(), h == 960 ? 780 : 860);
    EXPECT_FALSE(panel().mouseEnabled());
    gd().lv = 172;
    gd().exp = 1000;
    gd().onenextexp = 4000;
    gd().MAXnokoriBattleTimes = 30;
    gd().nokoriBattleTimes = 4;
    gd().g = 1234;
    // The figures follow from the values just set: 4000 - 1000 = 3000 still to earn, 30 - 4 = 26
    // battles left, and a bar filled to 1000 / 4000 = 0.25.
    map().BottomInterUpdate();
    auto& p = panel();
    EXPECT_EQ(p.lv->text(), "172");
    EXPECT_EQ(p.lvB->text(), "172");
    EXPECT_EQ(p.exp2->text(), "3000");
    EXPECT_EQ(p.exp2B->text(), "3000");
    EXPECT_EQ(p.n1->text(), "26");
    EXPECT_EQ(p.mon->text(), "1234G");
    EXPECT_EQ(p.monB->text(), "1234G");
    EXPECT_DOUBLE_EQ(p.exb->scaleX(), 0.25);
    // The unit follows the right end of the number, so it moves with the number's width; its
    // second copy sits 1 further right.
    EXPECT_DOUBLE_EQ(p.sexp->x(), p.exp2->x() + p.exp2->width());
    EXPECT_DOUBLE_EQ(p.sexpB->x(), p.sexp->x() + 1);
    // Nothing earned yet: an empty bar and the whole need; numbers far past 2^31 stay plain.
    gd().exp = 0;
    gd().onenextexp = 12345678901234.0;
    map().BottomInterUpdate();
    EXPECT_DOUBLE_EQ(p.exb->scaleX(), 0);
    EXPECT_EQ(p.exp2->text(), "12345678901234");
    // Everything stays on the screen.
    EXPECT_LE(p.getBounds(nullptr).y + p.getBounds(nullptr).height, h + 0.5);
  }
}

TEST_F(StageMapBottomITest, ZoneLineByLayoutAndMode) {
  launchRun(960, 1);
  const auto names = makeBonasTxt();
  // The bonus code splits into tens, which pick the name, and units, shown in brackets: 73 gives
  // names[7] and (3). With units of 0, as in 70, the bonus part is dropped. A hard run shows
  // question marks for the level, and the tall layout only widens the gaps round the comma.
  struct Case {
    int32_t T;
    bool hard;
    int32_t bonus;
    bool tall;
    std::string line;
  } cases[] = {
      {172, false, 73, false, "ACTUAL LV:172 , BONUS: " + names[7] + "(3)"},
      {172, false, 73, true, "ACTUAL LV:172   ,   BONUS: " + names[7] + "(3)"},
      {172, false, 70, false, "ACTUAL LV:172"},
      {5, true, 21, false, "ACTUAL LV:? ? ? ? , BONUS: " + names[2] + "(1)"},
      {0, false, 0, false, "ACTUAL LV:0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StageMapBottomI::zoneLine(c.T, c.hard, c.bonus, names, c.tall), c.line);
}

TEST_F(StageMapBottomITest, LabelsThatChangeByLanguage) {
  struct Case {
    int32_t language;
    int32_t h;
    std::vector<std::string> present, absent;
    std::string unit;
  } cases[] = {
      {0, 960, {"戦", "残り", "レベル", "所持金", "次のLVまで"}, {"BATTLE POINT"}, "LV"},
      {1, 1080, {"BATTLE POINT", "LEVEL", "MONEY", "Next Level "}, {"戦", "残り"}, "LV"},
      {5, 960, {"BATTLE POINT", "NIVEL", "DINERO", "Siguiente Nivel "}, {"戦", "LEVEL"}, "NV"},
      {2, 1080, {"目前的地圖資訊", "BATTLE POINT"}, {"戦"}, "LV"},
      {3, 960, {"现在的地图信息"}, {"戦"}, "LV"},
      {4, 1080, {"현재 지도 정보"}, {"戦"}, "LV"},
      {6, 960, {"Informasi peta saat ini", "ENCOUNTER GAUGE"}, {"戦"}, "LV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.language));
    TearDown();
    SetUp();
    launchRun(c.h, c.language);
    // Stops here if the stored language did not take effect, since the label checks below would
    // then mean nothing.
    ASSERT_EQ(L::LNum, c.language);
    for (const auto& t : c.present) EXPECT_TRUE(shows(panel(), t)) << t;
    for (const auto& t : c.absent) EXPECT_FALSE(shows(panel(), t)) << t;
    // The unit is drawn by two fields, which must agree; in these cases only language 5 uses NV.
    EXPECT_EQ(panel().lvstrtf->text(), c.unit);
    EXPECT_EQ(panel().lvstrtfback->text(), c.unit);
  }
}

}  // namespace
