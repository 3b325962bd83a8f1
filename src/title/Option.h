#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class Game;
class MouseEvent;
class TextField;

// The options window: the after-battle setting, the music and effect switches, the language
// with its correction form, how to play, rating and credits. Kind 0 is opened from the title,
// kind 1 from the field menu (100 pixels lower). Made for one opening; its opener adds it to
// the hub and keeps it in `option` of Game, and the window clears that field when it closes.
class Option : public Sprite {
 public:
  Option(Game* ga, int32_t syu);
  ~Option() override;

  enum Button { Close = 0, AfterBattle, Music, Effects, HowToPlay, Rating, Credits, Language };

  // The correction form's send operation: drops texts of 0 or 1 units, else sends them and
  // shows the thanks on the hub when the reply arrives (also if the window closed meanwhile).
  static void sendMail(Game* ga, const std::string& text);

  // The after-battle dialog's choices, 0 to 2 from the top: the value each stores in
  // `sentousyuuryougoSettei` (2 open the allotment at once, 1 ask first, 0 nothing), and the
  // choice that carries the current-setting mark for a stored value (-1: none).
  static int32_t sentouValue(int32_t choice);
  static int32_t sentouMarked(int32_t stored);

  Game* ga;
  int32_t syu;
  std::array<std::shared_ptr<BlButton>, 8> BlV;
  std::shared_ptr<Sprite> asobikata;
  std::shared_ptr<BlButton> asobikataToziru;

 private:
  void MMU(MouseEvent& e);
  void sentouDialog();
  void sentou(int32_t value);
  void switchLabels();
  void langeDialog();
  void langeFunc(const char* code);
  void langeInput();
  void startf_asobikata();
  void endf_asobikata();
  void asobikataMMU(MouseEvent& e);
  void creditsDialog();
  // Stops listening, leaves the hub and clears the hub's field; the object itself lives on
  // until the next frame, since the caller is one of its own handlers.
  void detach();

  std::shared_ptr<TextField> bgmLabel_, seLabel_;
};

}  // namespace zen
