#pragma once
#include <cstdint>
#include <memory>

#include "battle/GameOverVar.h"

namespace zen {

class Bitmap;
class BlButton;
class Event;
class MouseEvent;
class MovieClip;
class Sprite;
class TextField;

// The results screen that ends a run: it fades in over the field, counts the level up,
// shows what the run adds to the hero's character experience and the run's statistics,
// opens its buttons, records a new best and offers the level to the leaderboard. The title
// button ends the run: equipment and items carry over, the record is written in one flush.
class GameOver : public GameOverVar {
 public:
  // The backdrop, the headline and the level at 0: what the first frames show.
  explicit GameOver(Game* ga);
  ~GameOver() override;

  // Whether what the constructor built is what it would build now (a language or mode
  // changed since, it is not).
  bool builtForNow() const;
  // The rest, from the run's records, and the opening.
  void startf();
  // The end of the run (the title button, or Yes of the money warning).
  void endf();
  // The records of a finished opening: the leaderboard offer, best-run records.
  void HighLvUpdata();
  // The value that goes with this run's level to the leaderboard.
  int32_t scoreCheckValue() const;
  // The leaderboard offer's conditions: same app version as the run's start and a plausible
  // level. A run continued on this screen is offered again: the board keeps one best row per
  // player, so a second registration changes nothing.
  bool offerDue() const;

  std::shared_ptr<Sprite> sp2;
  std::shared_ptr<BlButton> soubiBl, rankinguBl, titleBl, hyoukaBl, tweetBl, lineButton;
  std::shared_ptr<MovieClip> gameovertext1;
  std::shared_ptr<TextField> gtxt;
  std::shared_ptr<Sprite> kyaraSP;
  std::shared_ptr<Bitmap> SBit;
  std::shared_ptr<TextField> bestLabel;
  int32_t SBitMotion = 0;
  int32_t eefmode = 0;
  int32_t eefi = 0;
  double lv = 0;

 private:
  void buildLowerPanel();
  void buildHeadline();
  void buildCharacterPanel();
  void buildStatistics();
  void fadeEEF(Event& e);
  void gameoverEEF(Event& e);
  void MMU(MouseEvent& e);
  void showLevel(int64_t v);
  int32_t builtForLanguage_ = 0, builtForHardmode_ = 0;
  int32_t fadeFrames_ = 0;
  bool ending_ = false;
  bool newBest_ = false;
  bool bonusNote_ = false;
};

}  // namespace zen
