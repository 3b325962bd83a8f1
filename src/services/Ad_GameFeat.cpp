/*
 * A button that passes a release on to the offer-wall bridge. Where it stands is settled in two
 * steps: placement works out the position from plain values without touching the sprite, and place
 * applies the result.
 */
#include "services/Ad_GameFeat.h"

#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "services/GameFeat.h"
#include "toolkit/BlButtonGF.h"
#include "toolkit/Tool_Text.h"

namespace zen {

// The bridge is not owned and must outlive the button; without one a release does nothing.
Ad_GameFeat::Ad_GameFeat(Stage*, int32_t h, GameFeat* bridge) : bridge_(bridge) {
  // The label is Japanese only: the button is shown on Japanese devices alone.
  auto tf = Tool_Text::TFCENTERGet(0, 0, 200, 1, 26, 0xFFFFFF, " オススメ\n無料ゲーム", -5, 2);
  bl = make<BlButtonGF>(-100, -h / 2, 200, h, tf);
  addChild(bl);
  bl->addEventListener(MouseEvent::MOUSE_UP, this, &Ad_GameFeat::MMU);
}

Ad_GameFeat::~Ad_GameFeat() = default;

void Ad_GameFeat::MMU(MouseEvent&) {
  if (!bridge_) return;
  Trace::line(std::string("GameFeat show: ") + (bridge_->show() ? "true" : "false"));
}

Ad_GameFeat::Placement Ad_GameFeat::placement(const std::string& language, bool offerWall, int32_t gameovercount,
                                              int32_t pGamenH) {
  if (language != "ja" || !offerWall || gameovercount < 1) return {false, -1000, -1000, 1};
  // The button is 200 wide about its origin, so at scale 1.3 and x 145 its left edge is at 145 -
  // 130 = 15; at scale 1 and x 130 it is at 30.
  if (gameovercount == 1) return {true, 145, 785.0 + pGamenH, 1.3};
  return {true, 130, 785.0 + pGamenH, 1};
}

void Ad_GameFeat::place(const Placement& p) {
  setX(p.x);
  setY(p.y);
  setScaleX(p.scale);
  setScaleY(p.scale);
  setVisible(p.shown);
}

}  // namespace zen
