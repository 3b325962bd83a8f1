#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class Ad300250;
class BlButton;
class Event;
class MouseEvent;
class Stage;

// The launch overlay: dims the content, shows the shared rectangle and, below it, a button
// back to the title that fades in from the 46th frame. Laid out in logical pixels.
class Ad2_GameStart : public Sprite {
 public:
  Ad2_GameStart(Stage* st, Ad300250* ad300250);
  ~Ad2_GameStart() override;

  void start(std::function<void()> closeFunc);
  void close();

  Ad300250* ad300250;
  std::function<void()> closeFunc;
  int32_t sy = 0;  // logical pixels
  std::shared_ptr<BlButton> CloseBl;

  // Whether the launch overlay opens: a Japanese device, enough finished runs for the shares
  // and reviews on record, and a count of earlier launches divisible by 3, 11, 14, 17 or 19.
  static bool due(const std::string& language, int32_t gameovercount, int32_t tweetcount, int32_t linecount,
                  int32_t apurihyouka, int32_t playTimes);

  static constexpr int32_t kFadeDelay = 45;
  static constexpr double kFadeStep = 0.14;

 private:
  void MMU(MouseEvent& e);
  void fadeEEF(Event& e);
  Stage* st_;
};

}  // namespace zen
