#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleGauges.h"
#include "battle/BattleVar.h"
#include "platform/display/ColorTransform.h"

namespace zen {

class Event;
class MouseEvent;
class MovieClip;
class Shape;
class TextField;
class pauseSp;

// The battle screen: an automatic fight one action at a time in a per-frame machine of
// integer modes, the pause layer with its paid heal, the win and loss results, and the saved
// battle state that lets a closed game resume the fight.
class Battle : public BattleVar {
 public:
  explicit Battle(Game* ga);
  ~Battle() override;

  void restart_Lange();
  void startFormat();
  void start_new();
  void start_continue();
  // 0 loads the battle state, 1 stores it and flushes.
  void sodataFunc(int32_t syu);
  void BattleEnd2();

  // Displays (one step each).
  void myhpFunc();
  void enehpFunc();
  void addTextBattleLogNouUpdata(const std::string& str);
  // Lays the gauges out for the enemy's maximum HP.
  void layGauges();

  std::shared_ptr<MovieClip> mc;
  std::shared_ptr<MovieClip> battleresultMc, BattleResultItemEn;
  std::shared_ptr<Bitmap> itemBit;
  std::shared_ptr<pauseSp> pausesp;
  // The first battle's pause layer, made with the battle screen during start-up rather than
  // on the frame the battle starts; used only if the language is still the one it was made in.
  std::shared_ptr<pauseSp> pauseAhead_;
  int32_t pauseAheadLang_ = -1;
  std::array<std::shared_ptr<MovieClip>, 4> enehpbarRows;
  battle::GaugeSet gauges;
  std::shared_ptr<TextField> battleTF, battlebTF;
  bool pauseEnd = false;
  bool kaihukuNextTurnOn = false;
  int32_t whichTurn = 0;
  int32_t TurnEndCount = 0;
  int32_t kaihukuCostG = 0;
  int32_t SBitMotion = 0;
  int32_t SkNum = 0, SkMotion = 0, SkMotionM = 0;
  int32_t eefi = 0;
  int32_t tdame = 0;
  bool crih = false;
  int32_t dametiming = 0;
  int32_t eneYmove = 0;
  int32_t eneysyokiiti = 300;
  int32_t mode = 0;
  int32_t tmyhp = 0;
  double tmyhpbar = 1;
  std::shared_ptr<Shape> maskshape;
  // The win result's counting.
  double getExpNokori = 0, getExp = 0, herogNumber = 0;
  int32_t mySumG = 0, getG = 0, lvupsitanum = 0;
  std::string resultttxt, itemgettxt;
  std::array<std::string, 6> txtbattlelog;
  std::string txt, ttxt;
  int32_t txti = 0;
  ColorTransform ColorT;
  // Outcome handed to the field: 0 won, 1 lost.
  int32_t mysibou = 0;

  // Whether the main frame handler runs (false while the pause layer shows).
  bool running() const { return running_; }

 private:
  void BattleEnd(int32_t mysibou);
  void gamenMMU(MouseEvent& e);
  void kaihukuMMU(MouseEvent& e);
  void sentousaikaiMMU(MouseEvent& e);
  void EEF(Event& e);
  void textEEF(Event& e);
  void EEFBattleFunc();
  void introFunc();
  void EEFWinResultFunc();
  void EEFLoseResultFunc();
  void winSetUp();
  void winExit();
  void winCountUp();
  void winFinish();
  void victoryPose();
  void pauseOpen();
  void pauseClose();
  void setAction(bool playerSide);
  void showEffectFrame();
  void clearEffect();
  void setGaugeRows(double width);
  void heroFrame(int32_t row, int32_t col);
  void stopHandlers();
  void safeEnd();

  bool running_ = false;
  bool listening_ = false;
  bool safeEnd_ = false;
  double eneBaseScale_ = 1;
};

}  // namespace zen
