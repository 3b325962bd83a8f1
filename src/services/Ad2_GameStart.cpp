/*
 * Lays out an overlay in logical pixels and scales the whole sprite in start(), so the offset
 * handed to the rectangle, which takes screen pixels, is scaled separately. start() shows
 * everything but the button, which fades in after a delay. The button and a tap leading out of the
 * rectangle's page both end in close().
 */
#include "services/Ad2_GameStart.h"

#include <algorithm>

#include "core/DelayFunc.h"
#include "core/Scr.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "services/Ad300250.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

namespace zen {

bool Ad2_GameStart::due(const std::string& language, int32_t gameovercount, int32_t tweetcount, int32_t linecount,
                        int32_t apurihyouka, int32_t playTimes) {
  if (language != "ja") return false;
  // One share or review is enough: 3 - 5 is -2, below any run count from 0 up. With none, three
  // finished runs are needed.
  if (double(gameovercount) < 3 - 5.0 * (double(tweetcount) + linecount + apurihyouka)) return false;
  // A playTimes of 0 passes too, since it leaves no remainder; 22 passes through 11, and 23 fits
  // none.
  for (int32_t d : {3, 11, 14, 17, 19})
    if (playTimes % d == 0) return true;
  return false;
}

Ad2_GameStart::Ad2_GameStart(Stage* st, Ad300250* rect) : ad300250(rect), st_(st) {
  sy = toInt((Scr::ConstH - 650) / 2.0 + Random::next() * 100 - 40);
  auto dim = make<Shape>();
  dim->graphics().beginFill(0x000000, 0.65);
  dim->graphics().drawRect(0, 0, Scr::ConstW, Scr::ConstH);
  dim->graphics().endFill();
  addChild(dim);

  // The rectangle is 500 high, so 504 plus 0 to 9 leaves a gap of 4 to 13 logical pixels under it.
  CloseBl = make<BlButton>(70, sy + 504 + toInt(Random::next() * 10), 500, 92);
  // Japanese only: the launch overlay opens on Japanese devices alone.
  CloseBl->addChild(Tool_Text::TFCENTERGet(0, 0, 500, 1, 24, 0xFFFFFF, "Zenfall"));
  CloseBl->addChild(Tool_Text::TFCENTERGet(0, 14, 500, 1, 56, 0xFFFFFF, "タイトルへ"));
  CloseBl->setAlpha(0);
  addChild(CloseBl);
}

Ad2_GameStart::~Ad2_GameStart() = default;

void Ad2_GameStart::start(std::function<void()> f) {
  closeFunc = std::move(f);
  auto me = std::static_pointer_cast<Ad2_GameStart>(self());
  if (st_) st_->addChild(me);
  // Weak, so neither the rectangle's stored callback nor the delayed fade keeps this overlay
  // alive.
  std::weak_ptr<Ad2_GameStart> weak = me;
  if (ad300250)
    ad300250->start(
        [weak] {
          if (auto a = weak.lock()) a->close();
        },
        y() + sy * Scr::ContentScale);
  setScaleX(Scr::ContentScale);
  setScaleY(Scr::ContentScale);
  CloseBl->addEventListener(MouseEvent::MOUSE_UP, this, &Ad2_GameStart::MMU);
  DelayFunc::start(kFadeDelay, [weak] {
    auto a = weak.lock();
    if (!a) return;
    Event tick(Event::ENTER_FRAME);
    a->fadeEEF(tick);
    a->addEventListener(Event::ENTER_FRAME, a.get(), &Ad2_GameStart::fadeEEF);
  });
}

void Ad2_GameStart::fadeEEF(Event&) {
  // Seven steps of 0.14 reach 0.98; the eighth is cut to 1 and ends the listener.
  CloseBl->setAlpha(std::min(1.0, CloseBl->alpha() + kFadeStep));
  if (CloseBl->alpha() >= 1) removeEventListener(Event::ENTER_FRAME, this, &Ad2_GameStart::fadeEEF);
}

void Ad2_GameStart::MMU(MouseEvent&) { close(); }

void Ad2_GameStart::close() {
  if (auto* p = parent()) p->removeChild(this);
  CloseBl->removeEventListener(MouseEvent::MOUSE_UP, this, &Ad2_GameStart::MMU);
  if (ad300250) ad300250->stop();
  auto f = std::move(closeFunc);
  closeFunc = nullptr;
  if (f) f();
}

}  // namespace zen
