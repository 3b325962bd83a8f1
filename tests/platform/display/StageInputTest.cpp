/*
 * Sends presses and releases to a Stage at stage coordinates and checks which object they hit and
 * which mouse events follow. The fixture puts one logging listener per event type on the stage and
 * on both buttons, so a pointer call leaves entries of the form "listener:type<target" in dispatch
 * order. Some tests compare those entries, while others ask hitTarget directly and need no events.
 * The coordinates depend on the fixture's layout, so moving a button changes what they mean.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

// A stage with two overlapping 100x100 buttons: back at (0,0), front at (50,0), and a plain
// bitmap inside the front one.
class StageInput : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = make<Stage>(640, 960);
    back = stage->addChild(box("back", 0));
    // Added after back, so it lies on top where the two overlap, at x from 50 to 100.
    front = stage->addChild(box("front", 50));
    icon = front->addChild(make<Bitmap>(std::make_shared<BitmapData>(20, 20)));
    // With front at x 50 the icon covers stage x 250 to 270 and y 0 to 20, so the point (255, 5)
    // meets the icon and neither button's face.
    icon->setX(200);  // sticks out to the right of the front button's face
    for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(back.get()),
                             static_cast<DisplayObject*>(front.get())})
      listen(o);
  }

  std::shared_ptr<Sprite> box(const std::string& name, double x) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, 100, 100);
    s->setX(x);
    return s;
  }

  void listen(DisplayObject* o) {
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                          MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER,
                          MouseEvent::MOUSE_OUT}) {
      std::string name = o == stage.get() ? "stage" : o->name();
      // name is captured by value because listen has returned by the time an event arrives. The
      // target can differ from the listening object, as in "stage:click<front".
      o->addEventListener(t, "log", [this, name](Event& e) {
        auto* t = e.targetAs<DisplayObject>();
        std::string tn = t == stage.get() ? "stage" : t->name();
        log.push_back(name + ":" + e.type() + "<" + tn);
      });
    }
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> back, front;
  std::shared_ptr<Bitmap> icon;
  std::vector<std::string> log;
};

TEST_F(StageInput, PressAndReleaseOnTheTopmostObjectClickAndBubble) {
  stage->pointerDown(75, 50);
  stage->pointerUp(75, 50);
  // The pointer enters front before it presses, so the over events come first. mouseOver also
  // reaches the stage, while rollOver is logged by front alone although the stage listens for it
  // too.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "front:mouseOver<front", "stage:mouseOver<front", "front:rollOver<front",
                     "front:mouseDown<front", "stage:mouseDown<front",
                     "front:mouseUp<front", "stage:mouseUp<front",
                     "front:click<front", "stage:click<front"}));
}

TEST_F(StageInput, ReleaseOnAnotherObjectIsNoClick) {
  stage->pointerDown(75, 50);
  log.clear();
  // x 25 lies in back alone. The move is reported first, out of front and into back, then the
  // release; no click follows because the press was on front.
  stage->pointerUp(25, 50);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "front:mouseOut<front", "stage:mouseOut<front", "front:rollOut<front",
                     "back:mouseOver<back", "stage:mouseOver<back", "back:rollOver<back",
                     "back:mouseUp<back", "stage:mouseUp<back"}));
}

TEST_F(StageInput, EmptyStageAreaTargetsTheStage) {
  stage->pointerDown(500, 500);
  stage->pointerUp(500, 500);
  EXPECT_EQ(log.back(), "stage:click<stage");
}

TEST_F(StageInput, PlainContentHitsGoToItsContainer) {
  EXPECT_EQ(stage->hitTarget(255, 5), front.get());  // the bitmap, outside the face
}

TEST_F(StageInput, DisabledAndHiddenObjectsLetPressesThrough) {
  front->setMouseEnabled(false);
  EXPECT_EQ(stage->hitTarget(75, 50), back.get());
  // Its plain content is not claimed either...
  EXPECT_EQ(stage->hitTarget(255, 5), stage.get());
  // ...but its interactive children still take presses.
  auto child = front->addChild(box("child", 0));
  EXPECT_EQ(stage->hitTarget(75, 50), child.get());
  front->setMouseEnabled(true);
  // The child is still topmost at that point, but its hits now count as front's.
  front->setMouseChildren(false);
  EXPECT_EQ(stage->hitTarget(75, 50), front.get());
  front->setVisible(false);
  EXPECT_EQ(stage->hitTarget(75, 50), back.get());
}

TEST_F(StageInput, AlphaZeroStillTakesPressesButMasksClip) {
  front->setAlpha(0);
  EXPECT_EQ(stage->hitTarget(75, 50), front.get());
  auto m = stage->addChild(make<Shape>());
  m->graphics().beginFill(0);
  // The mask covers stage x 50 to 70 and y 0 to 20: (60, 10) is inside it and (75, 50) is not.
  // Although it is the topmost child, the mask is never the target itself.
  m->graphics().drawRect(50, 0, 20, 20);
  front->setMask(m);
  EXPECT_EQ(stage->hitTarget(60, 10), front.get());
  EXPECT_EQ(stage->hitTarget(75, 50), back.get());  // masked away
}

TEST_F(StageInput, HitTestsFollowTransformsAndShapes) {
  auto disc = stage->addChild(make<Sprite>());
  disc->setName("disc");
  disc->graphics().beginFill(0);
  disc->graphics().drawCircle(0, 0, 50);
  disc->setX(400);
  disc->setY(400);
  // The circle becomes an ellipse 50 wide and 100 high from its centre. At (400, 490) the local
  // offset is (0, 45), within the radius of 50; at (445, 445) it is (45, 22.5), about 50.3 from
  // the centre and just outside.
  disc->setScaleY(2);
  EXPECT_EQ(stage->hitTarget(400, 490), disc.get());
  EXPECT_EQ(stage->hitTarget(445, 445), stage.get());  // inside the box, outside the ellipse
}

TEST_F(StageInput, RemovingTheTargetDuringPressStillFinishesTheDispatch) {
  front->addEventListener(MouseEvent::MOUSE_DOWN, "drop", [this](Event&) {
    stage->removeChild(front);
    front.reset();
  });
  stage->pointerDown(75, 50);
  // The stage saw the press through the path fixed at the start.
  EXPECT_EQ(log.back(), "stage:mouseDown<front");
  log.clear();
  // With front gone the release lands on back. No out events are logged for front, and no click,
  // since back never took the press.
  stage->pointerUp(75, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"back:mouseOver<back", "stage:mouseOver<back",
                                            "back:rollOver<back", "back:mouseUp<back",
                                            "stage:mouseUp<back"}));
}

TEST_F(StageInput, MouseEventPositions) {
  front->setScaleX(2);
  // Neither start value is an expected result, so the checks fail if the handler is not called.
  double lx = -1, sx = -1;
  front->addEventListener(MouseEvent::MOUSE_DOWN, "pos", [&](Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    lx = m.localX;
    sx = m.stageX;
  });
  stage->pointerDown(90, 10);
  EXPECT_DOUBLE_EQ(sx, 90);
  // front starts at x 50 and is scaled by 2, so stage x 90 becomes (90 - 50) / 2 = 20.
  EXPECT_DOUBLE_EQ(lx, 20);
  EXPECT_TRUE(stage->pointerIsDown());
  EXPECT_DOUBLE_EQ(stage->mouseX(), 90);
}

}  // namespace
}  // namespace zen
