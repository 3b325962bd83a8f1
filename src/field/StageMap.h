#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/ColorTransform.h"

#include "field/StageMapVar.h"

namespace zen {

class Event;
class Game;
class MouseEvent;

// The stage map's flow: starting, continuing and leaving a run's field.
class StageMap : public StageMapVar {
 public:
  explicit StageMap(Game* ga);
  ~StageMap() override;

  // A new run's field, and the saved run's field.
  void startf_newmapdata();
  void startf_continuemapdata();
  // 0 loads the position, 1 stores it.
  void sodataFunc_MapMove(int32_t syu);
  void endf();

  // --- walking, encounters, bonuses and flow ---
 public:
  // Walking (one frame of the field while it is active).
  void MapEEF(Event& e);
  // The zone under the hero; 1 forces the look-up to count as a change.
  void StageSLVGetSetting(int32_t settingsyu);
  // Battles.
  void BattleStertFunc(int32_t BossSyu = -1);
  void BattleReStertFunc();
  void RestartToBattleFunc(int32_t mysibou, int32_t BossSyu);
  // Zone bonuses and the BONUS button.
  int32_t BounasuKa(int32_t SetteingStageSLV);
  void BounasukaMMD(MouseEvent& e);
  void BounasuMapSet();
  void BounasuGetG();
  void OneBounasuSave();
  // Money bonus amount for the n-th use ever with the roll r in [0, 1).
  static int32_t BounasuGetGAmount(int32_t n, double r);
  // Run flow. MapEEFStartChecks is the tail of MapEEFStart: at most one pending item
  // (tutorial page, base-ability notice, end of the run, after-battle setting).
  void MapEEFStartChecks();
  void MenuMouseDown(MouseEvent& e);
  void KyouseiEnkauntoMouseDown(MouseEvent& e);
  void MenuStertFunc();
  void MenuSutetasuStartFunc();
  void RestartToMenuFunc();
  bool GameOverHanteiFunc();
  void EndToMenuGoToTitleFunc();
  // Tutorial blink of the MENU button.
  void tyuInit();
  void tyuEEF(Event& e);
  void tyuEnd();
  bool tyuBlinking() const { return tyu1Color.has_value(); }

 protected:
  // The field gives way to another screen: stop walking and hide the buttons (steps 1-2),
  // then draw itself below the top band and hand that to the hub's backdrop (steps 3-4).
  void fieldSnapshotStop();
  void fieldSnapshotTake();
  // One axis of a walking step; true when a probe hit the wall or the screen edge.
  bool walkProbe(int32_t x, int32_t y, int32_t dx, int32_t dy) const;
  void walkAxisX(double vx, bool left, bool right);
  void walkAxisY(double vy, bool up, bool down);
  void bossContact();
  void gaugeStep();
  void gaugeRoll(double old);
  void kikenFunc();

  // This frame's start point and step, for the boss push-back.
  int32_t walkOX = 0, walkOY = 0;
  double walkVX = 0, walkVY = 0;
  bool walkTried = false;
  double encountOld = 0;
  std::optional<ColorTransform> tyu1Color, tyu2Color;
  int32_t tyuEEFi = 0;
};

}  // namespace zen
