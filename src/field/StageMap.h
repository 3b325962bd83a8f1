#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "field/FieldBonus.h"
#include "field/FieldWalk.h"
#include "field/StageMapVar.h"
#include "platform/display/ColorTransform.h"

namespace zen {

class BitmapData;
class BlButton;
class Event;
class Game;
class GameOver;
class MouseEvent;
class StageMapBottomI;
class StageMapLoadSp;
class Shape;
class TextField;

// The field screen and its controller: the run's field on and off the screen, the staged
// block loader under the loading cover, the 3 x 3 cell window, the position save; walking,
// encounters, battles, bonuses and the run's flow.
class StageMap : public StageMapVar {
 public:
  explicit StageMap(Game* ga);
  ~StageMap() override;

  // --- loading and drawing ---
  // A new run's field, and the saved run's field.
  void startf_newmapdata();
  void startf_continuemapdata();
  // Paints a new run's first block ahead, while the title stands: the load that follows its
  // start then only takes the picture, and the worker's fresh pages are not faulted in while
  // the field's first frame grows the heap (each waits for the other's hold on the memory map).
  void prepareRunStart();
  // 0 loads the position from the store, 1 stores it and flushes.
  void sodataFunc_MapMove(int32_t syu);
  void endf();
  // Lets go of every picture the field drew (cells, kept block pictures, overlay), as leaving
  // it does; also when a picture of it stands in for it until it is left (the run's results).
  // Without everyCell the cells that hold no picture are left as they are.
  void releasePictures(bool everyCell);
  // Pause walking under a dialog; resume through MapEEFStart.
  void tempstopf();
  void tempstartf();
  // Reload the current block in place.
  void startf_reload();
  // The single way the field resumes: after every load, dialog and menu.
  void MapEEFStart();
  // The window-centre cell changed by (ndx, ndy).
  void MapSetStart(int32_t ndx, int32_t ndy);
  // Load kinds: 0 walked into a block, 1 back from a battle, 3 run start or reload in place,
  // 5 back from a battle that moved the hero.
  void MapLoadStart(int32_t syu);
  void BottomInterUpdate();
  // Arranges the cell window around (mapnx, mapny) and places the world layer.
  void StageMapBitSeiretu();
  // Places the hero marker and the world layer from sX, sY, backSpx, backSpy.
  void placeMarkerAndWorld();
  // A load is running (button presses are ignored meanwhile).
  bool loading() const;
  // How much of the current block's draw a load step cuts into cells: nothing on the steps
  // that make pictures of their own, one row on the others, the rest before the ageing.
  enum class RowCut { None, One, Rest };
  static RowCut rowCutOnStep(int32_t step);

  int32_t OutLineL = 260, OutLineR = 380, OutLineU = 400, OutLineD = 660;
  int32_t GameH = 960;
  std::shared_ptr<BlButton> menuButton, sokuEnkauntoButton, bounasukaButton;
  std::shared_ptr<StageMapBottomI> stageMapBottomI;
  std::shared_ptr<StageMapLoadSp> StageMapLoad;
  int32_t sodataWritTeiming = 0;
  int32_t mapLoadEEFdankai = 0;
  int32_t mapLoadEEFSyurui = 0;
  int32_t mukindx = 0, mukindy = 0;
  double MapMoveSpeed = 0;
  int32_t SBitMUKI = 0, SBitMotion = 0;
  int32_t StageSLV = 0;
  int32_t MapNum = 1;
  int32_t mapnx = 11, mapny = 12;
  int32_t sX = 320, sY = 480;
  double backSpx = -80, backSpy = 460;
  int32_t MapNum2 = 1, mapnx2 = 11, mapny2 = 12, sX2 = 320, sY2 = 480;
  double backSpx2 = -80, backSpy2 = 460;
  double encount = 0;
  bool BattleStartOn = false;
  bool sutetasuhirakutamenosentougokahantei = false;
  bool KyarakutaLvupHantei = false;

 protected:
  void init_start();
  void init_end();
  void mapLoadEEF(Event& e);
  void MapLoadEnd();
  void StageBitDSetStageLvSetFunc(int32_t dankai);
  void fieldButtonClick(MouseEvent& e);
  // A saved position that does not fit the world tables: back to the block's start point.
  void restartPositionIfDamaged();
  // The danger warning: its overlay (at construction) and its per-run texts (init_start,
  // init_end). Defined with the danger code.
  void kikenFormat();
  void kikenInitStart();
  void kikenInitEnd();
  // Load step 5 after a battle: the battle leaves the screen (its BattleEnd2). Defined with
  // the battle hand-off.
  void loadStepBattleEnd();
  // --- end of loading and drawing ---

 public:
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
  // Run flow. MapEEFStartChecks is the tail of MapEEFStart: at most one pending item
  // (tutorial page, base-ability notice, end of the run, after-battle setting).
  void MapEEFStartChecks();
  void MenuMouseDown(MouseEvent& e);
  void KyouseiEnkauntoMouseDown(MouseEvent& e);
  void MenuStertFunc();
  void MenuSutetasuStartFunc();
  void RestartToMenuFunc();
  // No battle points left: the field's next resumption opens the results.
  bool runEnds() const;
  bool GameOverHanteiFunc();
  void EndToMenuGoToTitleFunc();
  // Tutorial blink of the MENU button.
  void tyuInit();
  void tyuEEF(Event& e);
  void tyuEnd();
  bool tyuBlinking() const { return tyu1Color.has_value(); }
  // Whether a screen point lies on the current block's wall shape.
  bool wallAt(double x, double y) const;

 protected:
  // The field gives way to another screen: stop walking and hide the buttons (steps 1-2),
  // then draw itself below the top band and hand that to the hub's backdrop (steps 3-4).
  // The screens the field draws ahead; the one opening, if any, keeps its pictures.
  enum class NextScreen { None, Battle, Menu };
  void fieldSnapshotStop(NextScreen opening);
  void fieldSnapshotTake();
  // The picture's height: the screen below the top band.
  static int32_t fieldSnapshotHeight();
  // While the field walks (or waits under a dialog), the screens it may open next (a battle,
  // the menu) are drawn ahead on idle frames; not while a block loads, nor once one opens or
  // the field ends. Stopped, the pictures made ahead for the screens not opening are let go
  // at once, before the moment that stops them takes memory of its own (the field's picture).
  void drawNextScreensAhead(bool on, NextScreen opening = NextScreen::None);
  // Once a load after the run's last battle has handed its memory back, the results screen
  // that follows it is made on idle frames: its first frame's parts (drawn ahead in turn)
  // and the picture of the field its opening takes, its pages already the process's. Let go
  // when the results open or the field ends.
  void makeResultsAhead();
  void dropResultsAhead();
  void setButtonsTakeTouches(bool on);
  FieldWalk::Screen walkScreen() const;
  void bossContact();
  void gaugeStep();
  void gaugeRoll(double old);
  void kikenFunc();
  static std::string kikenMessage(int32_t T);
  // The panel's zone line and gauge bar follow the look-up and the gauge.
  void zoneLineUpdate();
  void gaugeBarUpdate();
  // The kind of the bonus of the hero's zone, -1 none.
  int32_t zoneBonusKind() const;
  void newZoneBonuses();
  FieldBonus::Limits bonusLimits() const;
  void tyuColor(const ColorTransform& c);

 public:
  // The danger warning: the overlay with its four bars and its text group.
  std::shared_ptr<Sprite> kiken, kikentxtSp;
  std::array<std::shared_ptr<Shape>, 4> kikenBars;  // l, r, u, d
  std::shared_ptr<TextField> kikentxt, kikentxtB;
  std::shared_ptr<Bitmap> kikenStr;
  double kikenn = 0;
  int32_t kikeni = 0;
  int32_t kikendo = 0;
  // The gauge bar's last value 0..1.
  double encountBar = 0;

 protected:
  // This frame's start point and step, for the boss push-back.
  int32_t walkOX = 0, walkOY = 0;
  double walkVX = 0, walkVY = 0;
  double encountOld = 0;
  std::optional<ColorTransform> tyu1Color, tyu2Color;
  int32_t tyuEEFi = 0;
  // A won battle warped the hero (or left a bonus room): its new zone bonuses belong to the
  // destination, so they are placed when the destination is drawn, before its labels. Saved
  // with the position, so a game closed during that load still places them.
  bool warpBonusesPending = false;
  void beforeZoneLabels() override;
  // The results screen and the field's picture made ahead (makeResultsAhead), until taken.
  std::shared_ptr<GameOver> resultsAhead_;
  std::shared_ptr<BitmapData> snapshotAhead_;
  // The return point (MapNum2 ... backSpy2): remember where the hero stands, or go back there.
  void keepReturnPoint();
  void goToReturnPoint();
  // --- end of walking, encounters, bonuses and flow ---
};

}  // namespace zen
