#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Event;
class Game;
class MouseEvent;
class StMapMenu_sutetasu;
class StMapMenu_top;
struct ColorTransform;

// The field menu overlay over the field's snapshot: its main page, status allotment and the
// way back to the field or to the title.
class StMapMenu : public Sprite {
 public:
  explicit StMapMenu(Game* ga);
  ~StMapMenu() override;

  void restart_Lange();
  void start();
  // The close button: fades out, then the field resumes.
  void closeStart();
  // Back to the title, confirmed: at once.
  void goTitle();
  void topBV0ColorSet(const ColorTransform& c);

  Game* ga;
  std::shared_ptr<StMapMenu_top> top;
  std::shared_ptr<StMapMenu_sutetasu> sutetasu;

 private:
  void fadeInEEF(Event& e);
  void fadeOutEEF(Event& e);
  void build();
};

}  // namespace zen
