#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "services/RankingScroll.h"

namespace zen {

class BlButton;
class Event;
class Game;
class MouseEvent;
class RankingAndroidRead;
class RankingDataGroup;
class RankingReadLoading;
class rankinglist;

// The window over one list of one board: the own row, a clipped list of 10 recycled rows that
// scrolls and asks for the next 50 rows at its end, CLOSE, and the WEEK and ALL tabs. Made once
// per board and kept, so a board reopens on the list last chosen on it.
class RankingWin : public Sprite {
 public:
  static constexpr int32_t RowObjects = 10;
  static constexpr int32_t FirstPageDelay = 45;
  static constexpr int32_t FurtherPageDelay = 75;

  RankingWin(Game* ga, RankingAndroidRead* reader);
  ~RankingWin() override;

  void start(RankingDataGroup* group, std::function<void()> endFunc);
  int32_t getWeekAll() const { return weekall; }
  void loadFirstComp(bool error);
  void load50Comp(bool error);

  // What a row shows, for tests and developer pictures.
  struct RowView {
    bool visible = false;
    std::string place, name, score;
    double y = 0;  // inside the list container
  };
  RowView row(int32_t k) const;
  RowView ownRow() const;
  int32_t firstShownIndex() const { return index_; }
  double listY() const;
  double listHeight() const { return listH_; }
  bool active() const { return active_; }
  bool loading() const;
  const std::shared_ptr<BlButton>& closeButton() const { return closeBl_; }
  const std::shared_ptr<BlButton>& weekButton() const { return weekBl_; }
  const std::shared_ptr<BlButton>& allButton() const { return allBl_; }

 private:
  void build();
  void dropButtons();
  void styleTabs();
  void resetScroll();
  void loadFirst();
  void load50();
  void showHeld();
  void refillRows();
  void startInput();
  void stopInput();
  void close();
  void EEF(Event& e);
  void stageDown(MouseEvent& e);
  void stageUp(MouseEvent& e);
  void MMU(MouseEvent& e);
  double pointerY() const;

  Game* ga;
  RankingAndroidRead* reader;
  RankingDataGroup* group_ = nullptr;
  std::function<void()> endFunc_;
  int32_t weekall = 0;
  std::shared_ptr<rankinglist> own_;
  std::array<std::shared_ptr<rankinglist>, RowObjects> rows_;
  std::shared_ptr<Sprite> listSp_;
  std::shared_ptr<Shape> clip_;
  std::shared_ptr<RankingReadLoading> loading_;
  std::shared_ptr<BlButton> closeBl_, weekBl_, allBl_;
  bool pressed_ = false;
  RankingScroll::State scroll_;
  int32_t index_ = 0;
  double listH_ = 0;
  bool active_ = false;
  // After a further page failed, the list waits for a new press before asking again, so the
  // fling that reached the end does not repeat the request every frame.
  bool waitForPush_ = false;
};

}  // namespace zen
