/*
 * Shows a black cover with a "Loading" text whose dots are stepped by a timer. start resets the
 * text, runs the timer and adds the cover to the game; end undoes both, so one object can serve
 * many loads.
 */
#include "field/StageMapLoadSp.h"

#include "core/Const.h"
#include "core/Game.h"
#include "platform/text/TextField.h"
#include "platform/timer/RepeatTimer.h"
#include "toolkit/Tool_Text.h"

namespace zen {

StageMapLoadSp::StageMapLoadSp(Game* g) : ga(g), timer_(std::make_unique<RepeatTimer>(100)) {
  graphics().beginFill(0x000000);
  graphics().drawRect(0, 0, Const::AppW, Const::AppH());
  graphics().endFill();
  tf_ = Tool_Text::TFLEFTGet(100, 450, 1, 64, 0xFFFFFF, "Loading...");
  addChild(tf_);
  setMouseEnabled(false);
  setMouseChildren(false);
  timer_->onTimer = [this] { dotsStep(); };
}

StageMapLoadSp::~StageMapLoadSp() = default;

const std::string& StageMapLoadSp::text() const { return tf_->text(); }

void StageMapLoadSp::dotsStep() {
  const std::string& t = tf_->text();
  // The else chain allows one step per tick; any unexpected text falls back to "Loading".
  if (t == "Loading") tf_->setText("Loading.");
  else if (t == "Loading.") tf_->setText("Loading..");
  else if (t == "Loading..") tf_->setText("Loading...");
  else tf_->setText("Loading");
  Redraw::request();
}

void StageMapLoadSp::start() {
  tf_->setText("Loading");
  timer_->start();
  // Without a game the timer runs but nothing is shown.
  if (ga) ga->addChild(std::static_pointer_cast<StageMapLoadSp>(self()));
}

void StageMapLoadSp::end() {
  timer_->stop();
  // A cover that was never added has no parent, and end then only stops the timer.
  if (auto* p = parent()) p->removeChild(this);
}

}  // namespace zen
