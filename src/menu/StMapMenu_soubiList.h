#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "menu/SoubiListRules.h"
#include "menu/SoubiScroll.h"
#include "menu/StMapMenu_soubiListRow.h"
#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class Event;
class FrozenBackdrop;
class Game;
class MouseEvent;
class MovieClip;
class StMapMenu_soubi;
class TextField;
struct Item;

// The list layer of the equipment screen: the dark backdrop, the rows of every item of one
// kind in catalogue order, the header with the gold, CLOSE and the toggle to the
// highest-level view. Laid over the screen while open; the rows stay built while lists of
// the same kind are opened again during a visit.
class StMapMenu_soubiList : public Sprite {
 public:
  StMapMenu_soubiList(Game* ga, StMapMenu_soubi* par);
  ~StMapMenu_soubiList() override;

  // Opens the layer for slot 0 (weapons), 1 (armours) or 2 to 7 (accessories).
  void listOpen(int32_t slot);
  // Builds the rows of a kind in the normal (0) or highest-level (1) view.
  void listMake(int32_t kind, int32_t view);
  // Fills every row again from the current counts and equipment; rows keep their view.
  void listUpdata();
  void listToziru();
  void listFormat();
  // The dialog over the list stops the step and the layer's buttons, and restarts them.
  void stopStep();
  void startStep();
  void setButtonsEnabled(bool on);
  // The badges live from the first opening of a visit to its end.
  void makeBadges();
  void freeBadges();
  // Shows again what the open list's still picture stands for (the screen leaving with the
  // list open).
  void releaseBackdrop();

  bool isOpen() const { return open_; }
  // The rows container's position in the screen's space.
  double containerY() const;
  void setContainerY(double y);
  // The listed item of a row (the catalogue entry it sells), for the dialog.
  const soubi::ListedItem& listedAt(int32_t row) const { return listed_[static_cast<size_t>(row)]; }
  int32_t kind() const { return builtKind_; }
  const std::vector<Item>& catalogue(int32_t kind) const;
  const std::vector<int32_t>& counts(int32_t kind) const;

  std::shared_ptr<MovieClip> backkuroA, menulists;
  std::shared_ptr<Sprite> listsSp;
  std::shared_ptr<TextField> gtxt;
  std::shared_ptr<BlButton> closeButton, zyouiButton;
  std::vector<std::shared_ptr<StMapMenu_soubiListRow>> listsV;
  int32_t listLength = 0;
  int32_t listHeight = soubi::BandBukiBougu;
  double listAllHeight = 0;
  int32_t zyouimode = 0;  // the toggle, for the life of the screen
  int32_t zyouiMode = 0;  // the view the open list was built in
  soubi::ListScroll scroll;
  double tg = 0;
  SoubiRowPictures pics;

 private:
  void listEEF(Event& e);
  void MMU(MouseEvent& e);
  void flipToggle();
  void afterBuild();
  void cull();
  void showGold();
  bool toggleTest(int32_t kind) const;

  Game* ga;
  StMapMenu_soubi* par;
  std::shared_ptr<Sprite> rowsClip_;
  std::unique_ptr<FrozenBackdrop> backdrop_;
  std::vector<soubi::ListedItem> listed_;
  int32_t builtKind_ = -1;
  bool open_ = false;
  bool stepping_ = false;
};

}  // namespace zen
