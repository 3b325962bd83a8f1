#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "menu/StMapMenu_sutetasuAllot.h"
#include "platform/display/Sprite.h"

namespace zen {

class Bitmap;
class BlButton;
class Event;
class Game;
class MouseEvent;
class MovieClip;
class StMapMenu;
class TextField;

// The status-point allotment page: level, money, experience, the five stats with their
// bonuses and the hero; points are pended by holding a stat button (a pace that quickens),
// by ALL or by HALF, previewed, then kept with OK (and saved) or dropped with CANCEL.
class StMapMenu_sutetasu : public Sprite {
 public:
  // Indexes into sutetasusBV.
  enum Button { HP = 0, LUC = 4, Cancel = 5, Ok = 6, Back = 7, AllHP = 8, HalfHP = 13 };

  StMapMenu_sutetasu(Game* ga, StMapMenu* par);
  ~StMapMenu_sutetasu() override;

  void start();
  bool isOpen() const;

  Game* ga;
  StMapMenu* par;
  std::shared_ptr<Bitmap> SBit;
  int32_t SBitMotion = 0;
  int32_t SBitSyu = 0;
  // 0-4 stat buttons HP..LUC, 5 CANCEL, 6 OK, 7 BACK, 8-12 ALL HP..LUC, 13-17 HALF HP..LUC.
  std::vector<std::shared_ptr<BlButton>> sutetasusBV;
  // t1..t6, then t11..t66.
  std::vector<std::shared_ptr<TextField>> sutetasuTextFV;
  std::shared_ptr<TextField> lvstrtf, lvtxt, gtxt, exptxt;
  std::shared_ptr<DisplayObject> expbarFill;
  StMapMenu_sutetasuAllot allot;

  // The preview of one stat: "+gain", and "(+growth)" when the growth of the bonus from the
  // fractional bonus is not 0; "" without a gain.
  static std::string previewText(int64_t gain, double fraction);

 private:
  void MMU(MouseEvent& e);
  void sutetasuEEF(Event& e);
  void heroFrame();
  void allotFrame();
  void statsText();
  void preview();
  void buttonStates();
  void leave();
  // A dialog (the BACK question) is over the page: nothing is pended meanwhile.
  bool dialogUp() const;
  StMapMenu_sutetasuAllot::Hit fingerOn(int32_t& stat) const;
  std::shared_ptr<MovieClip> art_;
  std::vector<std::shared_ptr<DisplayObject>> labels_;
};

}  // namespace zen
