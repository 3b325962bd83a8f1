/*
 * Shows one leaderboard list in a window and feeds it page by page. start binds a data group and
 * adds the window to the game, then either shows the entries the group already holds or asks the
 * reader for the first ones; both ways end in showHeld, which turns input on. From then on EEF
 * passes the press state and pointer to RankingScroll::step each frame, moves the list container,
 * refills the row objects, and calls load50 when the end is passed. While a load runs the
 * listeners are off, and its completion turns them on again.
 */
#include "services/RankingWin.h"

#include <vector>

#include "core/Const.h"
#include "core/DelayFunc.h"
#include "core/Game.h"
#include "core/L.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingDataGroup.h"
#include "services/RankingReadLoading.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

namespace {
constexpr int32_t WinX = 80, WinY = 100, WinW = 480, WinH = 640;
// The clip is 482 high and rows lie 70 apart, so at most 8 rows can overlap it. The 10 row objects
// start no more than 80 above its top, which still leaves them covering its bottom.
constexpr int32_t ListX = 88, ClipW = 464, ClipH = 482;
constexpr int32_t RowW = 460, RowH = 66, PlaceW = 144;
}  // namespace

// One row: place on the left, the name (in the device font, so any typed characters show)
// above the score line on the right. Cached as a picture once its texts are set.
class rankinglist : public Sprite {
 public:
  explicit rankinglist(bool own) {
    graphics().lineStyle(2, own ? 0xFFD860 : 0xC8D8FF, 0.9);
    graphics().beginFill(own ? 0x302810 : 0x0A1430, 0.75);
    graphics().drawRect(0, 0, RowW, RowH);
    graphics().endFill();
    graphics().lineStyle(1, 0xC8D8FF, 0.5);
    graphics().moveTo(PlaceW, 6);
    graphics().lineTo(PlaceW, RowH - 6);
    placeTF = Tool_Text::TFCENTERGet(0, 8, PlaceW, 1, 40, 0xFFFFFF, "");
    nameTF = Tool_Text::TFLEFTGet(PlaceW + 12, 2, 0, 26, 0xFFFFFF, "");
    scoreTF = Tool_Text::TFLEFTGet(PlaceW + 12, 34, 1, 22, 0xE8E8A0, "");
    addChild(placeTF);
    addChild(nameTF);
    addChild(scoreTF);
    setMouseEnabled(false);
    setMouseChildren(false);
  }

  // refillRows runs over all ten rows at each index step, so a row whose entry is unchanged
  // returns before touching its texts or its cached picture. shownOnce lets the first call through
  // whatever the stored values are.
  void ch(const RankingData& d) {
    if (shownOnce && d.rank == rank && d.name == name && d.score == score) return;
    shownOnce = true;
    rank = d.rank;
    name = d.name;
    score = d.score;
    placeTF->setText(d.score != 0 ? std::to_string(d.rank) : "");
    nameTF->setText(d.name);
    scoreTF->setText("SCORE " + std::to_string(d.score));
    setCacheAsBitmap(true);
  }

  // Forgets what was shown, so the next ch fills the row even when its data is the same as before.
  void chR() {
    shownOnce = false;
    rank = -1;
    nameTF->setText("");
    scoreTF->setText("");
  }

  RankingWin::RowView view() const {
    return {visible(), placeTF->text(), nameTF->text(), scoreTF->text(), y()};
  }

  int32_t rank = -1;

 private:
  std::string name;
  int32_t score = 0;
  bool shownOnce = false;
  std::shared_ptr<TextField> placeTF, nameTF, scoreTF;
};

RankingWin::RankingWin(Game* g, RankingAndroidRead* r) : ga(g), reader(r) { build(); }

RankingWin::~RankingWin() = default;

void RankingWin::build() {
  // The position is set first: the backdrop starts at -y(), which cancels the window's own offset.
  setY(Const::Gamen2Get(0, 40));
  graphics().beginFill(0x000000, 0.5);
  graphics().drawRect(0, -y(), Const::AppW, Const::AppH());
  graphics().endFill();
  addChild(make<WindowBackWallSh>(WinX, WinY, WinW, WinH));
  own_ = make<rankinglist>(true);
  own_->setX(ListX + 2);
  own_->setY(172);
  addChild(own_);
  auto bar = make<Shape>();
  bar->graphics().beginFill(0xE0E8FF, 0.6);
  bar->graphics().drawRect(ListX, RankingScroll::Top - 8, ClipW, 3);
  bar->graphics().endFill();
  addChild(bar);
  listSp_ = make<Sprite>();
  listSp_->setX(ListX + 2);
  addChild(listSp_);
  for (int32_t k = 0; k < RowObjects; ++k) {
    rows_[k] = make<rankinglist>(false);
    listSp_->addChild(rows_[k]);
  }
  clip_ = make<Shape>();
  clip_->graphics().beginFill(0xFFFFFF);
  clip_->graphics().drawRect(ListX, RankingScroll::Top, ClipW, ClipH);
  clip_->graphics().endFill();
  addChild(clip_);
  loading_ = make<RankingReadLoading>(ga);
}

void RankingWin::start(RankingDataGroup* group, std::function<void()> endFunc) {
  group_ = group;
  endFunc_ = std::move(endFunc);
  // The clip is part of the window, so it follows wherever the root container now lies.
  listSp_->setMask(clip_);
  dropButtons();
  closeBl_ = make<BlButton>(WinX + WinW - 12 - 150, WinY + 8, 150, 60, Tool_Text::TFBlGet(30, L::Str("閉じる", "CLOSE")));
  weekBl_ = make<BlButton>(WinX + 12, WinY + 12, 125, 50, Tool_Text::TFBlGet(28, L::Str("今週", "WEEK")));
  allBl_ = make<BlButton>(WinX + 12 + 133, WinY + 12, 125, 50, Tool_Text::TFBlGet(28, L::Str("すべて", "ALL")));
  addChild(closeBl_);
  addChild(weekBl_);
  addChild(allBl_);
  ga->addChild(std::static_pointer_cast<RankingWin>(self()));
  styleTabs();
  resetScroll();
  if (group_->getTimes() == 0) {
    // The rows may still carry the texts of the group shown before, so they stay hidden until the
    // load completes.
    own_->setVisible(false);
    for (auto& r : rows_) r->setVisible(false);
    loadFirst();
  } else {
    showHeld();
  }
}

void RankingWin::dropButtons() {
  // A tab or CLOSE may be the target of the release being dispatched: the old buttons live
  // until the next frame.
  std::vector<std::shared_ptr<BlButton>> old;
  for (auto* b : {&closeBl_, &weekBl_, &allBl_})
    if (*b) {
      removeChild(*b);
      old.push_back(std::move(*b));
      b->reset();
    }
  if (!old.empty()) DelayFunc::start(0, [old = std::move(old)] {});
}

void RankingWin::styleTabs() {
  (weekall == 0 ? weekBl_ : allBl_)->OffColorTME();
  (weekall == 0 ? allBl_ : weekBl_)->NormalColorTME();
}

void RankingWin::resetScroll() {
  pressed_ = false;
  waitForPush_ = false;
  scroll_ = RankingScroll::State();
  index_ = 0;
  listSp_->setY(RankingScroll::Top);
  for (int32_t k = 0; k < RowObjects; ++k) rows_[k]->setY(RankingScroll::RowH * k);
}

void RankingWin::loadFirst() {
  loading_->start();
  stopInput();
  // The callback holds a weak reference, so a reply that arrives after the window is destroyed is
  // dropped instead of calling into it.
  std::weak_ptr<RankingWin> w = std::static_pointer_cast<RankingWin>(self());
  reader->RanReadStart(FirstPageDelay, [w](bool error) {
    if (auto win = w.lock()) win->loadFirstComp(error);
  });
}

// The error flag is not needed here: with no entries held, refillRows hides all ten rows, and
// since the count is still 0 the next start asks again.
void RankingWin::loadFirstComp(bool) { showHeld(); }

void RankingWin::showHeld() {
  loading_->end();
  startInput();
  own_->ch(group_->myData);
  own_->setVisible(true);
  refillRows();
  listH_ = group_->getTimes() * RankingScroll::RowH;
}

void RankingWin::load50() {
  // The finger's release may come while the overlay holds the input: the drag ends here.
  pressed_ = false;
  scroll_.hasRef = false;
  loading_->start();
  std::weak_ptr<RankingWin> w = std::static_pointer_cast<RankingWin>(self());
  reader->RanReadStart(FurtherPageDelay, [w](bool error) {
    if (auto win = w.lock()) win->load50Comp(error);
  });
  stopInput();
}

void RankingWin::load50Comp(bool error) {
  loading_->end();
  startInput();
  if (error) {
    scroll_.velocity = 0;
    waitForPush_ = true;
  }
  refillRows();
  // On success the velocity is kept, so a fling runs on into the new rows. With 100 entries the
  // height is 7000 and the end position 700 - 7000 = -6300, where 50 entries gave -2800.
  listH_ = group_->getTimes() * RankingScroll::RowH;
}

// Entry d is always shown by row object d % 10, so a step of one changes a single object. With
// index_ 3 the objects 3 to 9 show entries 3 to 9 and objects 0 to 2 show 10 to 12; at index_ 4
// object 3 alone moves on, to entry 13.
void RankingWin::refillRows() {
  for (int32_t k = 0; k < RowObjects; ++k) {
    const int32_t d = index_ + k;
    auto& r = rows_[d % RowObjects];
    r->setY(RankingScroll::RowH * d);
    if (d < group_->getTimes()) {
      r->ch(group_->dataV[d]);
      r->setVisible(true);
    } else {
      r->setVisible(false);
    }
  }
}

void RankingWin::startInput() {
  // Guards against registering twice: start on a window that is already open can reach showHeld
  // with input still on.
  if (active_) return;
  active_ = true;
  addEventListener(Event::ENTER_FRAME, this, &RankingWin::EEF);
  addEventListener(MouseEvent::MOUSE_UP, this, &RankingWin::MMU);
  // Press and release are heard on the stage, so a drag that is let go outside the window still
  // ends.
  if (Stage* st = ga->stage()) {
    st->addEventListener(MouseEvent::MOUSE_DOWN, this, &RankingWin::stageDown);
    st->addEventListener(MouseEvent::MOUSE_UP, this, &RankingWin::stageUp);
  }
}

void RankingWin::stopInput() {
  active_ = false;
  removeEventListener(Event::ENTER_FRAME, this, &RankingWin::EEF);
  removeEventListener(MouseEvent::MOUSE_UP, this, &RankingWin::MMU);
  if (Stage* st = ga->stage()) {
    st->removeEventListener(MouseEvent::MOUSE_DOWN, this, &RankingWin::stageDown);
    st->removeEventListener(MouseEvent::MOUSE_UP, this, &RankingWin::stageUp);
  }
}

void RankingWin::stageDown(MouseEvent&) {
  pressed_ = true;
  waitForPush_ = false;
}

void RankingWin::stageUp(MouseEvent&) {
  pressed_ = false;
  scroll_.hasRef = false;
}

double RankingWin::pointerY() const {
  const Stage* st = stage();
  return st ? globalToLocal({st->mouseX(), st->mouseY()}).y : 0;
}

void RankingWin::EEF(Event&) {
  const auto r = RankingScroll::step(scroll_, pressed_, pointerY(), listH_, group_->dataMAX);
  listSp_->setY(scroll_.y);
  if (r.pastEnd && !waitForPush_) load50();
  while (index_ != r.wantedIndex) {
    index_ += index_ < r.wantedIndex ? 1 : -1;
    refillRows();
  }
}

void RankingWin::MMU(MouseEvent& e) {
  auto* t = e.target();
  // weekall changes before Android_Open, which takes no list argument, so getWeekAll already
  // answers with the new tab. Pressing the tab already chosen matches no branch and does nothing.
  if (closeBl_ && t == closeBl_.get()) {
    close();
  } else if (weekBl_ && t == weekBl_.get() && weekall != 0) {
    weekall = 0;
    styleTabs();
    reader->Android_Open(endFunc_);
  } else if (allBl_ && t == allBl_.get() && weekall != 1) {
    weekall = 1;
    styleTabs();
    reader->Android_Open(endFunc_);
  }
}

void RankingWin::close() {
  // endFunc_ or removeChild may drop the last outside reference, so this one holds the window
  // until the rows below are emptied.
  auto keep = std::static_pointer_cast<RankingWin>(self());
  if (endFunc_) endFunc_();
  stopInput();
  dropButtons();
  if (auto* p = parent()) p->removeChild(this);
  for (auto& r : rows_) {
    r->chR();
    r->setVisible(false);
  }
}

RankingWin::RowView RankingWin::row(int32_t k) const { return rows_.at(k)->view(); }
RankingWin::RowView RankingWin::ownRow() const { return own_->view(); }
double RankingWin::listY() const { return listSp_->y(); }
bool RankingWin::loading() const { return loading_->shown(); }

}  // namespace zen
