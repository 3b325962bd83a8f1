#include <gtest/gtest.h>

#include "platform/display/Graphics.h"

namespace zen {
namespace {

TEST(Graphics, FillsStartAtThePenAndCloseThemselves) {
  Graphics g;
  g.beginFill(0xFF0000);
  g.lineTo(10, 0);  // from the pen at (0, 0)
  g.lineTo(10, 10);
  g.endFill();      // closed back to (0, 0) without a line
  EXPECT_TRUE(g.hitTest({8, 2}));
  EXPECT_FALSE(g.hitTest({2, 8}));
  ASSERT_EQ(g.layers().size(), 1u);
  EXPECT_FALSE(g.layers()[0].isStroke);
}

TEST(Graphics, EachBeginFillEndsThePreviousFillAndLinesGoOverTheirFill) {
  Graphics g;
  g.lineStyle(2, 0x000000);
  g.beginFill(0xFF0000);
  g.drawRect(0, 0, 10, 10);
  g.beginFill(0x00FF00);  // no endFill before it
  g.drawRect(20, 0, 10, 10);
  g.endFill();
  g.lineStyle();  // lines off
  g.moveTo(0, 50);
  g.lineTo(50, 50);  // neither filled nor stroked
  const auto& l = g.layers();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_FALSE(l[0].isStroke);
  EXPECT_TRUE(l[1].isStroke);
  EXPECT_FALSE(l[2].isStroke);
  EXPECT_TRUE(l[3].isStroke);
  EXPECT_EQ(std::get<SolidFill>(l[0].fill).color, 0xFF0000u);
  EXPECT_EQ(std::get<SolidFill>(l[2].fill).color, 0x00FF00u);
  EXPECT_FALSE(g.hitTest({25, 50}));
  Rect b = g.bounds(false);
  EXPECT_DOUBLE_EQ(b.right(), 30);
}

TEST(Graphics, LineStyleChangesSplitStrokes) {
  Graphics g;
  g.lineStyle(1, 0xFF0000);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineStyle(3, 0x0000FF);
  g.lineTo(10, 10);  // continues from the pen in the new style
  const auto& l = g.layers();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].line.thickness, 3);
  ASSERT_FALSE(l[1].path.empty());
  EXPECT_EQ(l[1].path[0].kind, Graphics::PathOp::Move);
  EXPECT_EQ(l[1].path[0].v[0], 10);
  EXPECT_TRUE(g.hitTest({10, 5}));
}

TEST(Graphics, ClearEmptiesAndEveryChangeIsANewRevision) {
  Graphics g;
  uint64_t r0 = g.revision();
  g.beginFill(0);
  g.drawCircle(0, 0, 5);
  uint64_t r1 = g.revision();
  EXPECT_NE(r0, r1);
  EXPECT_TRUE(g.hitTest({0, 0}));
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_NE(g.revision(), r1);
  EXPECT_FALSE(g.hitTest({0, 0}));
  EXPECT_TRUE(g.bounds().isEmpty());
  Graphics other;
  other.beginFill(0);
  other.drawCircle(0, 0, 5);
  EXPECT_NE(other.revision(), r1);  // revisions are unique across drawings
}

TEST(Graphics, RoundRectCornersAndGradientDefaults) {
  Graphics g;
  g.beginGradientFill(GradientType::Linear, {0, 0xFFFFFF, 0x123456}, {1, 1}, {0, 255});
  g.drawRoundRect(0, 0, 100, 50, 40);  // corner radius 20
  EXPECT_FALSE(g.hitTest({2, 2}));     // cut corner
  EXPECT_TRUE(g.hitTest({20, 2}));
  const auto& fill = std::get<GradientFill>(g.layers()[0].fill);
  EXPECT_EQ(fill.colors.size(), 2u);  // arrays cut to the shortest
  EXPECT_TRUE(fill.matrix.isIdentity());  // the standard square about the origin
}

}  // namespace
}  // namespace zen
