/*
 * Checks the display tree from the outside: how containers own and order children, how events and
 * transforms pass through them, and what bounds, hit tests and masks report. Objects are made as
 * shared pointers, with children pointing back to their parent, so several tests check both sides
 * of that link after a move. Geometry is worked out by hand for small shapes, and coordinates run
 * from an object's own space through its parents to the stage. Each test builds its own tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

// The default tolerance fits plain rectangles under transforms. Callers pass a wider one for
// strokes and curves, whose extents are calculated less exactly.
void expectRect(const Rect& r, double x, double y, double w, double h, double tol = 1e-6) {
  EXPECT_NEAR(r.x, x, tol);
  EXPECT_NEAR(r.y, y, tol);
  EXPECT_NEAR(r.width, w, tol);
  EXPECT_NEAR(r.height, h, tol);
}

TEST(DisplayTree, AddingAChildWithAParentMovesIt) {
  auto a = make<Sprite>(), b = make<Sprite>();
  auto c = make<Shape>();
  a->addChild(c);
  b->addChild(c);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(c->parent(), b.get());
  // Re-adding to the same parent moves it to the top.
  auto d = b->addChild(make<Shape>());
  // The container already holds c at 0 and d at 1, so adding c again must take it out first, or it
  // would be listed twice.
  b->addChild(c);
  EXPECT_EQ(b->getChildIndex(c.get()), 1);
  EXPECT_EQ(b->getChildIndex(d.get()), 0);
  // A container cannot go inside its own subtree.
  b->addChild(a);
  // By now a sits inside b, so accepting this would make a cycle that no walk up or down the tree
  // could leave. The call is refused and b stays without a parent.
  a->addChild(b);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(b->contains(a.get()));
  EXPECT_TRUE(b->contains(b.get()));
  EXPECT_FALSE(a->contains(b.get()));
}

TEST(DisplayTree, RemovingWhatIsNotAChildDoesNothing) {
  auto a = make<Sprite>(), b = make<Sprite>();
  auto c = make<Shape>();
  b->addChild(c);
  EXPECT_EQ(a->removeChild(c), nullptr);
  // The cast selects the raw pointer form, because a bare nullptr would fit a shared pointer
  // parameter as well.
  EXPECT_EQ(a->removeChild(static_cast<DisplayObject*>(nullptr)), nullptr);
  EXPECT_EQ(a->removeChildAt(0), nullptr);
  EXPECT_EQ(a->removeChildAt(-1), nullptr);
  EXPECT_EQ(c->parent(), b.get());
  EXPECT_EQ(b->removeChild(c), c);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST(DisplayTree, IndexOperationsAndNames) {
  auto p = make<Sprite>();
  std::vector<std::shared_ptr<Shape>> s;
  for (int i = 0; i < 4; ++i) {
    s.push_back(p->addChild(make<Shape>()));
    s.back()->setName("s" + std::to_string(i));
  }
  // The others close up behind the moved child: s0, s1, s2, s3 becomes s1, s2, s3, s0, and the
  // swap below then gives s0, s2, s3, s1.
  p->setChildIndex(s[0].get(), 3);
  EXPECT_EQ(p->getChildAt(3), s[0]);
  EXPECT_EQ(p->getChildAt(0), s[1]);
  p->swapChildren(s[1].get(), s[0].get());
  EXPECT_EQ(p->getChildAt(0), s[0]);
  p->addChildAt(make<Shape>(), 99);  // clamped to the end
  EXPECT_EQ(p->numChildren(), 5);
  EXPECT_EQ(p->getChildByName("s2"), s[2]);
  EXPECT_EQ(p->getChildByName("none"), nullptr);
  EXPECT_EQ(p->getChildAt(7), nullptr);
  // Both ends are included, so indices 1 and 2 go and three of the five children remain.
  p->removeChildren(1, 2);
  EXPECT_EQ(p->numChildren(), 3);
  p->removeChildren();
  EXPECT_EQ(p->numChildren(), 0);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtreeInOrder) {
  auto stage = make<Stage>();
  auto outer = make<Sprite>();
  auto inner = outer->addChild(make<Sprite>());
  std::vector<std::string> log;
  for (auto [obj, tag] : {std::pair<DisplayObject*, std::string>{outer.get(), "outer"},
                          {inner.get(), "inner"}}) {
    for (const char* t : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
      // A copy that the lambda can capture, since capturing a structured binding directly is not
      // allowed before C++20.
      std::string tg = tag;
      obj->addEventListener(t, "log", [&log, tg](Event& e) {
        // Keeps an event only at the object it was sent to, so one that bubbles up from inner is
        // not logged again by outer.
        if (e.currentTarget() == e.target()) log.push_back(tg + ":" + e.type());
      });
    }
  }
  // The link between outer and inner is older than this call, so ADDED goes to outer alone, while
  // ADDED_TO_STAGE walks the subtree from parent to child.
  stage->addChild(outer);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:added", "outer:addedToStage", "inner:addedToStage"}));
  EXPECT_EQ(inner->stage(), stage.get());
  log.clear();
  stage->removeChild(outer);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:removed", "outer:removedFromStage",
                                            "inner:removedFromStage"}));
  EXPECT_EQ(inner->stage(), nullptr);
  // Off stage, only ADDED.
  log.clear();
  auto holder = make<Sprite>();
  holder->addChild(outer);
  EXPECT_EQ(log, std::vector<std::string>{"outer:added"});
}

TEST(DisplayTree, TransformPropertiesComposeAndDecompose) {
  auto s = make<Sprite>();
  s->setX(10);
  s->setY(20);
  s->setScaleX(2);
  s->setRotation(90);
  // Scale comes first, then rotation, then the move: (1, 0) becomes (2, 0), then (0, 2), then (10,
  // 22).
  Point p = s->matrix().transformPoint({1, 0});
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y, 22, 1e-9);
  s->setRotation(270);
  // Angles are brought into the half turn either side of zero, so 270 reads as -90.
  EXPECT_DOUBLE_EQ(s->rotation(), -90);
  Matrix m;
  m.scale(3, -2);
  // Appended after the scale, so the offset is not scaled and x reads back as 5, not 15.
  m.translate(5, 6);
  s->setMatrix(m);
  EXPECT_DOUBLE_EQ(s->scaleX(), 3);
  // The same matrix could also be read as scaleX -3 with a rotation of 180. The flip has to be put
  // on y to keep the rotation at 0.
  EXPECT_DOUBLE_EQ(s->scaleY(), -2);
  EXPECT_DOUBLE_EQ(s->x(), 5);
  EXPECT_DOUBLE_EQ(s->rotation(), 0);
}

TEST(DisplayTree, BoundsThroughTransforms) {
  auto stage = make<Stage>();
  auto outer = stage->addChild(make<Sprite>());
  outer->setX(100);
  outer->setScaleX(2);
  auto box = outer->addChild(make<Shape>());
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 10, 20);
  box->setX(5);
  box->setRotation(90);  // covers x -20..0, y 0..10 in box's parent
  // The move by 5 is applied after the rotation, which turns x -20..0 into -15..5.
  expectRect(box->getBounds(outer.get()), -15, 0, 20, 10);
  // With no target the bounds are in stage space: the left edge is 100 + 2*(-15) = 70 and the
  // width 2*20 = 40, while y is not scaled.
  expectRect(box->getBounds(nullptr), 70, 0, 40, 10);
  expectRect(box->getBounds(box.get()), 0, 0, 10, 20);
  expectRect(outer->getBounds(outer.get()), -15, 0, 20, 10);
  // Width is measured in the parent's space, so after the quarter turn it is the drawn height of
  // 20.
  EXPECT_NEAR(box->width(), 20, 1e-9);
  Point g = box->localToGlobal({0, 10});
  EXPECT_NEAR(g.x, 100 + 2 * (5 - 10), 1e-9);
  Point l = box->globalToLocal(g);
  EXPECT_NEAR(l.x, 0, 1e-9);
  EXPECT_NEAR(l.y, 10, 1e-9);

  // Lines add their width to getBounds but not to getRect.
  auto lined = make<Shape>();
  lined->graphics().lineStyle(4, 0);
  // Half of the line's width of 4 lies outside the path, which adds 2 on each side and gives 14 in
  // all.
  lined->graphics().drawRect(0, 0, 10, 10);
  expectRect(lined->getRect(lined.get()), 0, 0, 10, 10);
  expectRect(lined->getBounds(lined.get()), -2, -2, 14, 14, 0.01);
  // Curves count by their extent, not their control points.
  auto circle = make<Shape>();
  circle->graphics().beginFill(0);
  circle->graphics().drawCircle(50, 50, 10);
  expectRect(circle->getBounds(circle.get()), 40, 40, 20, 20, 0.01);
}

TEST(DisplayTree, SettingWidthAndHeightScales) {
  auto s = make<Sprite>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(0, 0, 50, 25);
  s->setWidth(100);
  s->setHeight(100);
  EXPECT_DOUBLE_EQ(s->scaleX(), 2);
  EXPECT_DOUBLE_EQ(s->scaleY(), 4);
  EXPECT_DOUBLE_EQ(s->width(), 100);
  auto empty = make<Sprite>();
  // The present width is 0, so no factor can lead to 100, and dividing by it must be avoided.
  empty->setWidth(100);  // nothing to scale
  EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
  auto bd = std::make_shared<BitmapData>(24, 24);
  auto b = make<Bitmap>(bd);
  b->setWidth(48);
  EXPECT_DOUBLE_EQ(b->scaleX(), 2);
}

TEST(DisplayTree, ShapeHitTestsFollowTheFilledShape) {
  auto stage = make<Stage>();
  auto clip = stage->addChild(make<Sprite>());
  clip->setX(100);
  clip->setY(100);
  clip->setScaleX(2);
  auto ring = clip->addChild(make<Shape>());
  // An invisible fill still counts; the inner circle cuts a hole (even-odd).
  ring->graphics().beginFill(0x000000, 0);
  ring->graphics().drawCircle(0, 0, 40);
  ring->graphics().drawCircle(0, 0, 20);
  ring->graphics().endFill();
  // The x scale of 2 is undone before testing, so x = 160 is 30 in the ring's own space, between
  // the radii 20 and 40. The corner case lies at (39, 39), about 55 from the centre, inside the
  // box but outside the circle.
  struct Case {
    double x, y;
    bool shape, box;
  } cases[] = {
      {100 + 2 * 30, 100, true, true},   // on the ring
      {100, 100, false, true},           // in the hole
      {100 + 2 * 39, 100 + 39, false, true},  // box corner, outside the circle
      {100 + 2 * 41, 100, false, false},  // beyond
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    EXPECT_EQ(ring->hitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
    EXPECT_EQ(clip->hitTestPoint(c.x, c.y, true), c.shape);
  }
  // The editor's invisible hit clips are tested by shape all the same.
  clip->setVisible(false);
  EXPECT_TRUE(clip->hitTestPoint(160, 100, true));
  EXPECT_FALSE(clip->hitTestPoint(100, 100, true));
}

TEST(DisplayTree, LinesCountForShapeHitTests) {
  auto s = make<Shape>();
  // Reaches 3 to each side of the path, so a point 2 away hits and one 5 away misses, with no fill
  // involved.
  s->graphics().lineStyle(6, 0);
  s->graphics().moveTo(0, 0);
  s->graphics().lineTo(100, 0);
  EXPECT_TRUE(s->hitTestPoint(50, 2, true));
  EXPECT_FALSE(s->hitTestPoint(50, 5, true));
}

TEST(DisplayTree, MasksFollowTheMaskedObject) {
  auto a = make<Sprite>();
  auto m1 = make<Shape>(), m2 = make<Shape>();
  a->setMask(m1);
  EXPECT_TRUE(m1->isMask());
  a->setMask(m2);
  EXPECT_FALSE(m1->isMask());
  EXPECT_TRUE(m2->isMask());
  auto b = make<Sprite>();
  // Taking over a mask has to clear it on its former object, otherwise two objects would both
  // claim m2.
  b->setMask(m2);  // one mask serves one object
  EXPECT_EQ(a->mask(), nullptr);
  // Destroys the masked object, whose end must release the mask so that m2 counts as an ordinary
  // shape again.
  b.reset();
  EXPECT_FALSE(m2->isMask());
}

}  // namespace
}  // namespace zen
