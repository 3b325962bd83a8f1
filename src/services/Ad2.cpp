/*
 * Draws a dimming overlay with a close box and runs it together with a shared rectangle that it
 * points to but does not own. The constructor fixes the random sizes and offsets, so each start()
 * shows the same layout. A tap on the box and a tap that leads out of the rectangle's page both
 * end in close().
 */
#include "services/Ad2.h"

#include "core/Scr.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "services/Ad300250.h"

namespace zen {

int32_t Ad2::unit(double r, double contentScale) { return toInt(toInt(32 - r * 6) * contentScale); }

// Values from 250 up drop by 50 before the 0.9 factor: at r 0.5 and scale 1, a constH of 960 gives
// 240 and then 216, while 1000 gives 260, 210 and then 189.
int32_t Ad2::offset(double r, int32_t constH, double contentScale) {
  int32_t v = toInt((constH - 500) / 2.0 + r * 100 - 40);
  if (v >= 250) v -= 50;
  v = toInt(v * 0.9);
  return toInt(v * contentScale);
}

Ad2::Ad2(Stage* st, Zenfall*, Ad300250* rect) : ad300250(rect), st_(st) {
  const int32_t u = unit(Random::next(), Scr::ContentScale);
  const int32_t h = u / 2;
  sy = offset(Random::next(), Scr::ConstH, Scr::ContentScale);

  auto dim = make<Shape>();
  dim->graphics().beginFill(0x000000, 0.65);
  dim->graphics().drawRect(0, 0, Scr::ContentW, Scr::ContentH);
  dim->graphics().endFill();
  addChild(dim);

  CloseSp = make<Sprite>();
  Graphics& g = CloseSp->graphics();
  const double w = 4.0 * u, hh = 2.0 * u;
  g.beginFill(0xDDDDDD);
  g.drawRect(-w / 2, -hh / 2, w, hh);
  g.endFill();
  g.beginFill(0x444444);
  g.drawRect(-w / 2 + 2, -hh / 2 + 2, w - 4, hh - 4);
  g.endFill();
  g.beginFill(0x888888);
  g.drawRect(-w / 2 + 4, -hh / 2 + 4, w - 8, hh - 8);
  g.endFill();
  for (auto [thickness, colour] : {std::pair{11.0, 0x000000u}, std::pair{8.0, 0xDDDDDDu}}) {
    g.lineStyle(thickness, colour);
    g.moveTo(-h, -h);
    g.lineTo(h, h);
    g.moveTo(h, -h);
    g.lineTo(-h, h);
  }
  g.lineStyle();
  CloseSp->setX(2 * u + 10);
  // The box is drawn around its own origin, so subtracting u puts its bottom edge 10 to 16 pixels
  // above ContentY + sy, the offset that start() gives the rectangle.
  CloseSp->setY(Scr::ContentY + sy - u - 10 - Random::next() * 6);
  addChild(CloseSp);
}

Ad2::~Ad2() = default;

void Ad2::start(std::function<void()> f) {
  closeFunc = std::move(f);
  setX(Scr::ContentX);
  setY(Scr::ContentY);
  if (st_) st_->addChild(std::static_pointer_cast<Ad2>(self()));
  std::weak_ptr<Ad2> weak = std::static_pointer_cast<Ad2>(self());
  if (ad300250)
    ad300250->start(
        [weak] {
          if (auto a = weak.lock()) a->close();
        },
        Scr::ContentY + sy);
  CloseSp->addEventListener(MouseEvent::MOUSE_UP, this, &Ad2::MMU);
}

void Ad2::MMU(MouseEvent&) { close(); }

void Ad2::close() {
  if (auto* p = parent()) p->removeChild(this);
  CloseSp->removeEventListener(MouseEvent::MOUSE_UP, this, &Ad2::MMU);
  if (ad300250) ad300250->stop();
  // Moved out and cleared before the call, so the function may call start() with a new one, and a
  // second close() calls nothing.
  auto f = std::move(closeFunc);
  closeFunc = nullptr;
  if (f) f();
}

}  // namespace zen
