#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "title/TitleMotion.h"
#include "title/TitlePanels.h"
#include "title/TitleVar.h"

namespace zen {

class Ad_GameFeat;
class BitmapData;
class BlButton;
class DisplayObject;
class Event;
class MouseEvent;
class MovieClip;
class PlayerInfo;
class Shape;
class Sprite;
class TextField;

// The title screen, made anew for each showing: the animated picture (fog, logo, hero with
// LEVEL UP popups, flickering stat panels), the top menu, the start sub-menu, the character
// select and the difficulty select. `end` closes it for good before a run starts; the object
// itself is let go only at the next frame, so a method that ends it may go on running.
class Title : public TitleVar {
 public:
  static TitlePanels makePanels();

  explicit Title(Game* ga, TitlePanels panels = {});
  ~Title() override;

  void start(bool fromEndGame = false);
  void end();
  void restart_Lange();
  void adIco1On();
  // Close callbacks of the leaderboard, the options window and the statistics screen.
  void end_ranking();
  void end_option();
  void end_playerinfo();
  void EEF(Event& e);
  // Begins painting a new run's first block a few frames after the title starts.
  void runStartAheadEEF(Event& e);

  // The hero shown: the saved `heronum`, or a random one when the save has none.
  int32_t shownHero() const { return heroNum_; }
  bool ended() const { return ended_; }

  // Which screen is in front, for the hub's tests and the developer pictures.
  enum class Screen { None, Top, GameStart, Confirm, PlayerSelect, HardSelect, Elsewhere };
  Screen screen() const { return screen_; }
  // The pictures of the stat panels' variants (null: not drawn yet).
  const std::vector<std::shared_ptr<BitmapData>>& statPanels(bool right) const { return right ? lstRBitD : lstLBitD; }

  std::shared_ptr<BlButton> startButton, playerinfoButton, rankinguButton, optionButton, backButton;
  std::shared_ptr<Ad_GameFeat> gameFeatButton;  // the offer wall; hidden where none opens
  std::shared_ptr<BlButton> hazimekaraButton, tudukikaraButton;
  std::shared_ptr<BlButton> nomarumodeButton, hardmodeButton;
  std::array<std::shared_ptr<BlButton>, 16> tHerosButton;
  std::shared_ptr<TextField> hardnokoriSenyouTF, timeSenyouTF;
  std::array<std::shared_ptr<TextField>, 16> tHerosLvTF;
  int32_t Motion = 0;

 private:
  void title_var();
  void fogSetFunc();
  void fogFunc();
  void lvuptxtBitStartFunc();
  // A stat panel variant's picture, drawn from its numbers on first use.
  const std::shared_ptr<BitmapData>& leftPanel(std::size_t variant);
  const std::shared_ptr<BitmapData>& rightPanel(std::size_t variant);
  // Draws the first panel picture still missing, if any: one a frame while the title runs.
  void drawNextPanel();
  void heroSet();
  void start_top();
  void end_top();
  void topMMU(MouseEvent& e);
  void start_ranking();
  void start_option();
  void start_playerinfo();
  void pleyerinfoMMU(MouseEvent& e);
  void lineOnFunc();
  bool onPlatform1() const;
  void icoHide();
  void EEFStart();
  void EEFStop();

  // Start sub-menu and the start of a run.
  void start_gamestart();
  void end_gamestart();
  void gamestartMMU(MouseEvent& e);
  void start_pleyesrelect();
  void end_pleyesrelect();
  void pleyesrelectMMU(MouseEvent& e);
  void pleyesrelectEEF(Event& e);
  void drawGridPanel(bool levelled);

  // Difficulty select.
  void start_hardselect(int32_t heronum);
  void end_hardselect();
  void hardselectMMU(MouseEvent& e);
  void hardNokoriTimeUpdate();
  void hardAdd(std::shared_ptr<DisplayObject> o);

  int32_t heroNum_ = 0;
  bool ended_ = false;
  bool tadIco1VisiOffSettei = false;
  Screen screen_ = Screen::None;

  std::shared_ptr<Bitmap> logoBit;
  std::vector<std::shared_ptr<BitmapData>> eefHeroBitD;
  std::shared_ptr<Bitmap> eefHeroBit;
  int32_t eefHeroi = 0;
  int32_t framesShown_ = 0;  // title frames since start
  bool afterRun_ = false;    // shown at the end of a run, not at launch
  std::vector<std::shared_ptr<BitmapData>> lstLBitD, lstRBitD;  // null: not drawn yet
  struct PanelTexts {
    std::array<std::string, 5> st;  // the left panel's five stats
    std::array<std::string, 3> l;   // the right panel's three numbers
  };
  std::vector<PanelTexts> panelTexts_;
  std::shared_ptr<MovieClip> panelL_, panelR_;
  std::shared_ptr<Bitmap> lstLBit, lstRBit;
  std::shared_ptr<Bitmap> fogBit, fogBit2;
  FogClock fog1, fog2;

  std::shared_ptr<TextField> stat_hazimekaratxt;
  std::shared_ptr<PlayerInfo> pleyinfo;

  std::shared_ptr<Sprite> pleyerselectback;
  std::array<std::shared_ptr<TextField>, 5> pleyerselecttxt;
  std::shared_ptr<MovieClip> zyuuzi;
  std::shared_ptr<Sprite> tHerosBackSh;
  std::array<std::vector<std::shared_ptr<BitmapData>>, 16> tHerosBitD;
  std::array<std::shared_ptr<Bitmap>, 16> tHerosBit;

  int32_t theronum = 0;
  std::vector<std::shared_ptr<DisplayObject>> hardSelectAddObjA;
  bool hardSelectOpen_ = false;
};

}  // namespace zen
