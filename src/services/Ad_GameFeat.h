#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class BlButtonGF;
class GameFeat;
class MouseEvent;
class Stage;

// The title screen's offer-wall button, centred on its own origin. A release opens the wall
// through the bridge it was given.
class Ad_GameFeat : public Sprite {
 public:
  Ad_GameFeat(Stage* st, int32_t h, GameFeat* bridge = nullptr);
  ~Ad_GameFeat() override;

  std::shared_ptr<BlButtonGF> bl;

  // Where the top menu puts the button.
  struct Placement {
    bool shown;
    double x, y, scale;
  };
  // Shown only on a Japanese device that has an offer wall, after at least one finished run:
  // larger after exactly one. Elsewhere it is off the screen and invisible.
  static Placement placement(const std::string& language, bool offerWall, int32_t gameovercount, int32_t pGamenH);
  void place(const Placement& p);

 private:
  void MMU(MouseEvent& e);
  GameFeat* bridge_;
};

}  // namespace zen
