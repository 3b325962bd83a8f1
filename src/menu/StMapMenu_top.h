#pragma once
#include <memory>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class Game;
class MouseEvent;
class MovieClip;
class StMapMenu;

// The field menu's main page: STATUS ALLOTMENT, EQUIP, OPTION, TITLE (asked first) and
// CLOSE, each but CLOSE with a line of description. Texts are fixed when it is built.
class StMapMenu_top : public Sprite {
 public:
  enum Button { Status = 0, Equip = 1, Options = 2, ToTitle = 3, Close = 4 };

  StMapMenu_top(Game* ga, StMapMenu* par);

  // Attaches the page with its buttons and starts taking taps.
  void startf();
  // Detaches it and stops taking taps.
  void endf();
  // Yes to the TITLE question (and a language chosen from the field menu): the run is saved
  // and the title opens.
  void EndGoToTitleFunc();
  void topBV0ColorSet(const ColorTransform& c);

  bool takingTaps() const;

  Game* ga;
  StMapMenu* par;
  std::vector<std::shared_ptr<BlButton>> topBV;

 private:
  void MMU(MouseEvent& e);
  // The page's artwork (the plates behind the heading and the described buttons).
  std::shared_ptr<MovieClip> art_;
  // The heading and the four lines of description, set in the language of construction.
  std::vector<std::shared_ptr<DisplayObject>> texts_;
};

}  // namespace zen
