#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zen {

class Bitmap;
class BlButton;
class Event;
class Game;
class MouseEvent;
class MovieClip;
class StMapMenu;
class StMapMenu_soubiKakunin;
class StMapMenu_soubiList;
class StMapMenu_soubiSet;
class TextField;
struct Item;

// The equipment page of the field menu: the eight slots of the equipment vector with the
// stat summary, slot unlocks for gold, the item lists behind the slots and the sets panel.
// Entered from the menu's main page (syu 0) or from the results screen (syu 1).
class StMapMenu_soubi : public Sprite {
 public:
  StMapMenu_soubi(Game* ga, StMapMenu* par);
  ~StMapMenu_soubi() override;

  void start(int32_t syu);
  void end();
  // Redraws every slot and the stats from the equipment vector and forgets the last list.
  void mainAupdataAll();
  void mainUpdataBUKI();
  void mainUpdataBOUGU();
  void mainUpdataAKUSE(int32_t n);
  void mainUpdataSutetasu();
  void listOpen(int32_t slot);

  Game* ga;
  StMapMenu* par;
  int32_t startSyu = 0;
  int32_t listSentakuSyu = -1;
  int32_t listSentakuSyuLastOpen = -1;
  bool mousedown = false;

  std::shared_ptr<MovieClip> menusoubimc;
  std::array<std::shared_ptr<MovieClip>, 8> slotB;  // b1 to b8
  std::array<std::shared_ptr<TextField>, 5> st;     // st1 to st5
  std::shared_ptr<BlButton> backButton;
  std::shared_ptr<StMapMenu_soubiList> list;
  std::shared_ptr<StMapMenu_soubiSet> soubiSet;
  std::unique_ptr<StMapMenu_soubiKakunin> kakunin;

  // Called by the list layer as it opens and closes: the slots, BACK and the sets panel
  // take no touches while a list lies over them.
  void listLayerOpened();
  void listLayerClosed();
  bool visiting() const { return visiting_; }
  // Saves the run state, so that what was bought, equipped or switched survives the app.
  void storeNow();

 private:
  void build();
  void buildSlot(int32_t i);
  // The weapon (0) or armour (1) slot from the item its entry names.
  void updateValueSlot(int32_t i, const std::vector<Item>& items);
  void setSlotsEnabled(bool on);
  void unlockOffer(int32_t slot);
  void MMU(MouseEvent& e);
  void pressed(MouseEvent& e);
  void released(MouseEvent& e);
  void slotDown(MouseEvent& e);
  void slotUp(MouseEvent& e);
  void deactivated(Event& e);

  std::array<std::shared_ptr<Bitmap>, 8> slotIcon_;
  std::array<std::shared_ptr<TextField>, 8> slotName_;
  std::array<std::shared_ptr<TextField>, 8> slotDesc_;  // accessory slots only
  std::array<std::shared_ptr<TextField>, 2> slotT1_, slotT2_;
  bool visiting_ = false;
};

}  // namespace zen
