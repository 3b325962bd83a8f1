#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameVar.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "title/TitlePanels.h"

namespace zen {

class Battle;
class Content;
class EfSp;
class Event;
class GameOver;
class ItemData;
class MouseEvent;
class NetInfo;
class Option;
class Ranking;
class SeBgm;
class Sns;
class StMapMenu;
class StageMap;
class Title;
class Tyutoriaru;
class Zenfall;

// The hub: owns every long-lived part, is the parent of every screen and dialog, loads the
// parts in stages over 22 frames, then starts the title screen.
class Game : public Sprite, public GameVar {
 public:
  Game(Zenfall* main, Content* co);
  ~Game() override;

  // Starts the staged loading (the hub must be shared first).
  void startLoading();
  // The pictures the loading stages, the title, the character select, a new run's first
  // block and the results make, in the order they are wanted; startLoading has them made on
  // the asset worker meanwhile, so the frames that show them only take them.
  static std::vector<std::string> picturesAhead(bool japanese);

  Zenfall* main;
  Content* co;
  std::shared_ptr<Sns> sns;
  std::shared_ptr<EfSp> efSp;
  std::shared_ptr<Bitmap> backBit;
  std::shared_ptr<SeBgm> sebgm;
  std::shared_ptr<Ranking> ranking;
  std::shared_ptr<Tyutoriaru> tyu;
  std::shared_ptr<NetInfo> netInfo;
  std::shared_ptr<StageMap> stagemap;
  std::shared_ptr<Battle> battle;
  std::shared_ptr<StMapMenu> stmapmenu;
  std::shared_ptr<Title> title;
  std::shared_ptr<GameOver> gameover;
  std::shared_ptr<Option> option;
  std::shared_ptr<DisplayObject> backVsibleSp;

  void backBitSetFunc(std::shared_ptr<DisplayObject> Sp, std::shared_ptr<BitmapData> BitD, double y);
  void backBitDelFunc();
  void rebyuFunc();
  void restart_Lange();

  // Whether this launch shows the game-start advertisement.
  bool gameStartAdDue() const;
  int32_t loadFrame() const { return loadCount_; }
  bool loaded() const { return loaded_; }

 private:
  void loadEEF(Event& e);
  void load1();
  void load2();
  void load3();
  void load4();
  void load5();
  void load6();
  void loadEND();
  // A write of the save that failed during play is told at the next calm moment.
  void saveEEF(Event& e);
  void MMD(MouseEvent& e);
  void MMU(MouseEvent& e);
  void activated(Event& e);
  void deactivated(Event& e);
  void itemLists();
  void rebyugoFunc();

  std::shared_ptr<ItemData> itemdata;
  int32_t loadCount_ = 0;
  double loadStart_ = 0;
  // The title's screen and its panels, made on idle frames of the loading, shown at its end.
  std::shared_ptr<Title> titleAhead_;
  TitlePanels titlePanels_;
  bool loaded_ = false;
};

}  // namespace zen
