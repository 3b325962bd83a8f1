/*
 * Draws the dimmer and the animated word, and puts itself on the game's display list while a page
 * loads. start resets the word, runs the timer and adds the overlay; each tick then steps the text
 * until end stops the timer and removes it.
 */
#include "services/RankingReadLoading.h"

#include "core/Const.h"
#include "core/Game.h"
#include "platform/text/TextField.h"
#include "platform/timer/RepeatTimer.h"
#include "toolkit/Tool_Text.h"

namespace zen {

RankingReadLoading::RankingReadLoading(Game* g) : ga(g), timer_(std::make_unique<RepeatTimer>(100)) {
  graphics().beginFill(0x000000, 0.1);
  graphics().drawRect(0, 0, Const::AppW, Const::AppH());
  graphics().endFill();
  // Placed where the full "Loading..." would be centred, so the growing dots never shift it.
  auto probe = Tool_Text::TFLEFTGet(0, 0, 1, 64, 0xFFFFFF, "Loading...");
  // Half the space left beside the full text: if it were 300 wide, the word would start at (AppW -
  // 300) / 2.
  const double left = (Const::AppW - probe->width()) / 2;
  tf_ = Tool_Text::TFLEFTGet(int32_t(left), Const::AppH() / 2, 1, 64, 0xFFFFFF, "Loading");
  addChild(tf_);
  setMouseChildren(false);
  timer_->onTimer = [this] {
    tf_->setText(nextText(tf_->text()));
    // The text changes from a timer, so a redraw is asked for explicitly.
    Redraw::request();
  };
}

RankingReadLoading::~RankingReadLoading() = default;

std::string RankingReadLoading::nextText(const std::string& t) {
  if (t == "Loading") return "Loading.";
  if (t == "Loading.") return "Loading..";
  if (t == "Loading..") return "Loading...";
  return "Loading";
}

const std::string& RankingReadLoading::text() const { return tf_->text(); }
bool RankingReadLoading::shown() const { return parent() != nullptr; }

void RankingReadLoading::start() {
  tf_->setText("Loading");
  timer_->start();
  if (ga) ga->addChild(std::static_pointer_cast<RankingReadLoading>(self()));
}

// Does nothing when the overlay is not on display, so a repeated call is harmless.
void RankingReadLoading::end() {
  if (!shown()) return;
  timer_->stop();
  if (auto* p = parent()) p->removeChild(this);
}

}  // namespace zen
