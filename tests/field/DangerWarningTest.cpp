#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "core/L.h"
#include "field/Tyutoriaru.h"
#include "field/FieldScreen.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

namespace zen::test {
namespace {

class DangerWarningTest : public FieldScreen {
 protected:
  // A new run that walks into the middle of a block far above the hero's level.
  void inDangerousBlock(int32_t block) {
    walkingRun({1, 0, 0, 0});
    auto& m = map();
    for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
      for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
        const auto& c = m.cellRecord(row, col);
        if (c[0] == block && c[3] == c[5] / 2 && c[4] == c[6] / 2) m.mapnx = col, m.mapny = row;
      }
    m.MapNum = block;
    m.BattleStartOn = false;
    m.MapLoadStart(3);
    ticksUntilLoaded();
  }
};

// The word is a picture: Japanese has its own, every other language the shared one, centred
// over the 500-wide message, and the two message fields lie behind it.
struct WordCase {
  const char* device;
  const char* picture;
  double x;
};
class DangerWordTest : public DangerWarningTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(DangerWordTest, WordPictureByLanguageOverTheMessage) {
  const WordCase& c = GetParam();
  facts.languageCode = c.device;
  inDangerousBlock(20);
  auto& m = map();
  ASSERT_TRUE(m.kikenStr);
  const auto art = AssetRegistry::instance().sharedPicture(c.picture);
  ASSERT_TRUE(art);
  ASSERT_TRUE(m.kikenStr->bitmapData());
  EXPECT_EQ(m.kikenStr->bitmapData()->width(), art->width);
  EXPECT_EQ(m.kikenStr->bitmapData()->getPixel32(art->width / 2, art->height / 2),
            BitmapData(*art).getPixel32(art->width / 2, art->height / 2));
  EXPECT_DOUBLE_EQ(m.kikenStr->x(), c.x);
  EXPECT_DOUBLE_EQ(m.kikenStr->y(), 14);
  EXPECT_DOUBLE_EQ(c.x * 2 + art->width, 500);  // centred over the message box
  const auto group = m.kikentxtSp;
  EXPECT_LT(group->getChildIndex(m.kikentxt.get()), group->getChildIndex(m.kikenStr.get()));
  EXPECT_LT(group->getChildIndex(m.kikentxtB.get()), group->getChildIndex(m.kikenStr.get()));
  EXPECT_GE(m.kikendo, 3);
  EXPECT_NE(m.kikentxt->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, DangerWordTest,
                         ::testing::Values(WordCase{"ja", "kikenStrpng", 172}, WordCase{"en", "kiken2Strpng", 120},
                                           WordCase{"ko", "kiken2Strpng", 120}),
                         [](const auto& info) { return std::string(info.param.device); });

// Hard-edged like the rest of the art: every pixel opaque or clear, and the word has ink.
TEST_F(DangerWarningTest, WordPicturesAreHardEdged) {
  registerAllAssets();
  for (const char* name : {"kikenStrpng", "kiken2Strpng"}) {
    const auto art = AssetRegistry::instance().sharedPicture(name);
    ASSERT_TRUE(art) << name;
    int32_t opaque = 0;
    for (uint32_t p : art->pixels) {
      const uint32_t a = p >> 24;
      EXPECT_TRUE(a == 0 || a == 255) << name;
      opaque += a == 255;
    }
    EXPECT_GT(opaque, int32_t(art->pixels.size() / 8)) << name;
    EXPECT_LE(art->height, 54) << name;  // clear of the message below it
  }
}

// Developers: ZEN_WARNING_PNG=/path.png (ZEN_WARNING_LANG=en) writes the field with the
// strongest warning a second after it began.
TEST_F(DangerWarningTest, Picture) {
  const char* path = std::getenv("ZEN_WARNING_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_WARNING_PNG to write the danger warning";
  if (const char* lang = std::getenv("ZEN_WARNING_LANG")) facts.languageCode = lang;
  inDangerousBlock(20);
  tick(30);
  BitmapData shot(640, Const::AppH(), false, 0xFF000000);
  shot.draw(*game());
  EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace zen::test
