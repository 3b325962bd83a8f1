/*
 * Shows one kind of item as a scrolling column of rows over the parent screen and turns taps on
 * them into a buy and equip dialog. listOpen builds the rows only when the slot's kind differs
 * from the last one opened, then afterBuild attaches the layer and starts the frame step. In that
 * step listEEF hands the finger and the list's measures to soubi::scrollStep and applies the
 * answer to press look, position, visibility and gold. listToziru detaches the layer but keeps the
 * rows, whereas listFormat destroys them. listed_ and listsV run in parallel, so one index serves
 * both.
 */
#include "menu/StMapMenu_soubiList.h"

#include <malloc.h>

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_soubiKakunin.h"
#include "menu/StMapMenu_soubiTexts.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/FrozenBackdrop.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// A background picture with the "No" label (and for hard rows the word "Hard") drawn in.
std::shared_ptr<BitmapData> rowBack(const char* name, int32_t noSize, bool hard) {
  // A missing picture is replaced by a transparent 612 by 92 bitmap, so the labels still have
  // something to be drawn on. The hard variant moves "No" from 14 down to 22 to leave the top line
  // to "Hard".
  auto pic = AssetRegistry::instance().picture(name);
  auto bd = pic ? BitmapData::fromImage(*pic) : std::make_shared<BitmapData>(612, 92, true, 0);
  auto no = Tool_Text::TFLEFTGet(0, 0, 1, noSize, hard ? soubi::HardColor : 0xFFFFFF, "No");
  Matrix m;
  m.tx = 22;
  m.ty = hard ? 22 : 14;
  bd->draw(*no, m);
  if (hard) {
    auto h = Tool_Text::TFLEFTGet(0, 0, 1, 18, soubi::HardColor, "Hard");
    Matrix mh;
    mh.tx = 8;
    mh.ty = 2;
    bd->draw(*h, mh);
  }
  return bd;
}

std::shared_ptr<BitmapData> badge(const std::string& text, uint32_t color) {
  auto tf = Tool_Text::TFLEFTGet(0, 0, -1, 18, color, text);
  GlowFilter g;
  g.color = 0x000000;
  g.alpha = 0.9;
  g.blurX = g.blurY = 3;
  g.strength = 4;
  tf->setFilters({g});
  return Tool_BitD::TextBitDExport(*tf);
}

}  // namespace

StMapMenu_soubiList::StMapMenu_soubiList(Game* g, StMapMenu_soubi* p) : ga(g), par(p) {
  const int32_t h = Const::AppH();
  backkuroA = AssetRegistry::instance().clip("backkuroAmc");
  if (!backkuroA) backkuroA = make<MovieClip>();
  // The battle's translucent cover, stretched over the room under the top line.
  backkuroA->setY(100);
  // Measured in the clip's own space, so the size is the unscaled one: a cover 320 wide gets a
  // scale of 2. The empty substitute clip measures 0 and must skip the division.
  const Rect cover = backkuroA->getRect(backkuroA.get());
  if (cover.width > 0 && cover.height > 0) {
    backkuroA->setScaleX(640 / cover.width);
    backkuroA->setScaleY((h - 100) / cover.height);
  }
  addChild(backkuroA);
  // Rows pass under the header and the bottom frame, never above the top line at 100.
  rowsClip_ = make<Sprite>();
  rowsClip_->setY(100);
  rowsClip_->setScrollRect(Rect{0, 0, 640, double(h - 100)});
  addChild(rowsClip_);
  listsSp = make<Sprite>();
  listsSp->setX(14);
  rowsClip_->addChild(listsSp);
  setContainerY(soubi::ListOpenY);
  menulists = AssetRegistry::instance().clip("menulistsmc");
  if (!menulists) menulists = make<MovieClip>();
  menulists->setY(100);
  // The clip itself stands at 100, so subtracting 100 again puts this child at h - 120 on the
  // screen.
  if (auto dwaku = menulists->getChildByName("dwaku")) dwaku->setY(h - 120 - 100);
  auto hint = Tool_Text::TFLEFTWGet(20, 14, 380, 20, soubitxt::headerHint());
  menulists->addChild(hint);
  auto moneyLabel = Tool_Text::TFLEFTGet(20, 92, -1, 22, 0xC8D4F0, soubitxt::moneyLabel());
  menulists->addChild(moneyLabel);
  gtxt = Tool_Text::TFLEFTGet(120, 84, 1, 34, 0xFFE9A0, "0G");
  gtxt->setName("gtxt");
  menulists->addChild(gtxt);
  menulists->setCacheAsBitmap(true);
  addChild(menulists);
  closeButton = make<BlButton>(220, h - 100, 200, 80, Tool_Text::TFBlGet(32, L::toziru()));
  addChild(closeButton);
  zyouiButton = make<BlButton>(420, 160, 200, 72, Tool_Text::TFBlGet(24, soubitxt::toggleButton()));
  addChild(zyouiButton);
  pics.bukibouguBack = rowBack("menulistbukibougubackpng", 21, false);
  pics.bukibouguBackHard = rowBack("menulistbukibougubackpng", 21, true);
  pics.akuseBack = rowBack("menulistakusebackpng", 18, false);
  pics.akuseBackHard = rowBack("menulistakusebackpng", 18, true);
  if (auto q = AssetRegistry::instance().picture("itemhatenapng")) pics.hatena = BitmapData::fromImage(*q);
}

StMapMenu_soubiList::~StMapMenu_soubiList() = default;

// Any kind other than 0 or 1 gives the accessories, even the -1 of an empty list, so a caller must
// test for that first, as listUpdata does.
const std::vector<Item>& StMapMenu_soubiList::catalogue(int32_t kind) const {
  return kind == 0 ? ga->ItemuBUKI : kind == 1 ? ga->ItemuBOUGU : ga->ItemuAKUSE;
}

const std::vector<int32_t>& StMapMenu_soubiList::counts(int32_t kind) const {
  const GData& g = *ga->gdata;
  return kind == 0 ? g.ItemBUKIKazu : kind == 1 ? g.ItemBOUGUKazu : g.ItemAKUSEKazu;
}

// Has to run before rows are filled: a row filled without these pictures keeps its badges hidden
// until it is filled or updated again.
void StMapMenu_soubiList::makeBadges() {
  if (!pics.soubityu) pics.soubityu = badge(soubitxt::equipBadge(), 0xFFD040);
  if (!pics.hibaihin) pics.hibaihin = badge(soubitxt::notForSaleBadge(), 0xFF9A9A);
}

void StMapMenu_soubiList::releaseBackdrop() { backdrop_.reset(); }

void StMapMenu_soubiList::freeBadges() {
  pics.soubityu.reset();
  pics.hibaihin.reset();
}

// Weapons and armours answer together: if either group qualifies, the toggle is shown for both.
bool StMapMenu_soubiList::toggleTest(int32_t kind) const {
  const GData& g = *ga->gdata;
  if (kind == 2) return soubi::akuseZyouiOn(g.ItemAKUSEKazu, ga->ItemuAKUSEZyoui);
  return soubi::bukiZyouiOn(g.ItemBUKIKazu) || soubi::bouguZyouiOn(g.ItemBOUGUKazu);
}

void StMapMenu_soubiList::listOpen(int32_t slot) {
  makeBadges();
  par->listSentakuSyu = slot;
  const int32_t kind = soubi::slotKind(slot);
  // Slots 2 to 7 share one kind, so going from slot 3 to slot 5 keeps the rows and the scroll
  // position, while going from 0 to 1 rebuilds.
  if (kind != soubi::slotKind(par->listSentakuSyuLastOpen)) {
    listFormat();
    // Comes before listMake, which reads the container's position to decide which rows start
    // visible.
    setContainerY(soubi::ListOpenY);
    zyouiButton->setVisible(toggleTest(kind));
    // A hidden toggle forces the normal view without changing zyouimode, so a kind that does show
    // the toggle later comes up in the view chosen earlier.
    listMake(kind, zyouiButton->visible() && zyouimode == 1 ? 1 : 0);
  }
  par->listSentakuSyuLastOpen = slot;
  afterBuild();
}

void StMapMenu_soubiList::afterBuild() {
  // The position is taken from the container, so a list opened again goes on from where it stood,
  // while the finger state of the last opening is dropped.
  scroll.y = containerY();
  scroll.listdv = 0;
  scroll.tmousedownY = -1;
  if (scroll.tlisti >= 0 && scroll.tlisti < listLength) listsV[static_cast<size_t>(scroll.tlisti)]->setPressed(false);
  scroll.tlisti = -1;
  tg = ga->gdata->g;
  showGold();
  par->addChild(std::static_pointer_cast<StMapMenu_soubiList>(self()));
  open_ = true;
  startStep();
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubiList::MMU);
  setButtonsEnabled(true);
  par->listLayerOpened();
  // Nothing under the list moves while it is open: one picture stands for the field, the
  // menu window and the dark cover, so a gliding frame draws that and the rows only.
  releaseBackdrop();
  const Stage* st = stage();
  backdrop_ = std::make_unique<FrozenBackdrop>(*rowsClip_, *ga, 640, Const::AppH(), st ? st->color() : 0);
}

// Decides which catalogue entries are listed and which of them get a full row, then lays them out.
// The old rows must have been removed with listFormat: the clear below empties listsV, but rows
// already in listsSp would stay there among the new ones.
void StMapMenu_soubiList::listMake(int32_t kind, int32_t view) {
  const auto& cat = catalogue(kind);
  const auto& have = counts(kind);
  const GData& g = *ga->gdata;
  std::vector<int32_t> hardmodes;
  hardmodes.reserve(cat.size());
  for (const auto& it : cat) hardmodes.push_back(it.hardmode);
  listed_ = soubi::listedItems(hardmodes, ga->gamesavedata->Highlv);
  auto owned = [&](const Item& it) {
    return it.listnum >= 0 && static_cast<size_t>(it.listnum) < have.size() ? have[static_cast<size_t>(it.listnum)] : 0;
  };
  std::vector<bool> full(listed_.size(), true);
  if (view == 1) {
    if (kind == 2) {
      // The accessory filter works by item id, so flags and counts are first spread over arrays
      // indexed by listnum. Ids that are not listed keep a count of 0.
      std::vector<bool> hardById(have.size(), false);
      for (const auto& it : cat)
        if (it.listnum >= 0 && static_cast<size_t>(it.listnum) < hardById.size())
          hardById[static_cast<size_t>(it.listnum)] = it.hardmode == 1;
      // Only listed accessories take part in the filter.
      std::vector<int32_t> listedCounts(have.size(), 0);
      for (const auto& li : listed_) {
        const Item& it = cat[static_cast<size_t>(li.catIndex)];
        if (it.listnum >= 0 && static_cast<size_t>(it.listnum) < listedCounts.size())
          listedCounts[static_cast<size_t>(it.listnum)] = owned(it);
      }
      const auto byId = soubi::chainFull(listedCounts, ga->ItemuAKUSEZyoui, hardById);
      for (size_t k = 0; k < listed_.size(); ++k) {
        const int32_t id = cat[static_cast<size_t>(listed_[k].catIndex)].listnum;
        full[k] = id >= 0 && static_cast<size_t>(id) < byId.size() && byId[static_cast<size_t>(id)];
      }
    } else {
      std::vector<soubi::ValueRow> rows;
      for (const auto& li : listed_) {
        const Item& it = cat[static_cast<size_t>(li.catIndex)];
        rows.push_back({it.t1, it.t2, owned(it)});
      }
      full = soubi::dominanceFull(rows);
    }
  }
  builtKind_ = kind;
  // zyouiMode describes the rows that exist; zyouimode, with a small m, is the player's choice and
  // is not touched here.
  zyouiMode = view;
  listHeight = soubi::bandOf(kind);
  const auto layout = soubi::listLayout(full, listHeight, view == 1);
  listsV.clear();
  listsV.reserve(listed_.size());
  for (size_t k = 0; k < listed_.size(); ++k) {
    const Item& it = cat[static_cast<size_t>(listed_[k].catIndex)];
    auto row = make<StMapMenu_soubiListRow>(full[k] ? kind : StMapMenu_soubiListRow::Thin);
    row->setY(layout.rowY[k]);
    if (full[k])
      row->fill(listed_[k].number, listed_[k].hard, it, it.kakaku, owned(it),
                soubi::equippedCount(kind, it.listnum, g.ItemEquip), pics);
    else
      row->zyouiFunc(listed_[k].number, listed_[k].hard, it, owned(it));
    listsSp->addChild(row);
    listsV.push_back(row);
  }
  listLength = static_cast<int32_t>(listsV.size());
  listAllHeight = layout.allHeight;
  // Rows outside the screen start hidden; the step then only turns the rows at the edges,
  // which a list moving less than a band a frame is enough for.
  if (view == 0) {
    // A negative edge falls back to the end of the list: with 50 rows and show at {-1, 8}, rows 0
    // to 8 start visible. The other view mixes row heights, which a fixed band does not fit, so
    // there every row stays visible.
    const soubi::Culling c = soubi::cullRows(containerY(), listHeight, listLength, Const::AppH());
    const int32_t first = c.show[0] >= 0 ? c.show[0] : 0;
    const int32_t last = c.show[1] >= 0 ? c.show[1] : listLength - 1;
    for (int32_t i = 0; i < listLength; ++i) listsV[static_cast<size_t>(i)]->setVisible(i >= first && i <= last);
  }
}

void StMapMenu_soubiList::listUpdata() {
  if (builtKind_ < 0) return;
  const auto& cat = catalogue(builtKind_);
  const auto& have = counts(builtKind_);
  const GData& g = *ga->gdata;
  for (size_t k = 0; k < listsV.size() && k < listed_.size(); ++k) {
    const Item& it = cat[static_cast<size_t>(listed_[k].catIndex)];
    const int32_t n =
        it.listnum >= 0 && static_cast<size_t>(it.listnum) < have.size() ? have[static_cast<size_t>(it.listnum)] : 0;
    auto& row = *listsV[k];
    // Judged by the row and not by zyouiMode, as the highest-level view can hold both sorts; fill
    // on a thin row would reach for children it never created.
    if (row.syu == StMapMenu_soubiListRow::Thin)
      row.zyouiFunc(listed_[k].number, listed_[k].hard, it, n);
    else
      row.fill(listed_[k].number, listed_[k].hard, it, it.kakaku, n,
               soubi::equippedCount(builtKind_, it.listnum, g.ItemEquip), pics);
  }
}

// Undoes afterBuild but leaves the rows and par->listSentakuSyuLastOpen alone, which is what lets
// the next opening of the same kind skip the build. open_ is cleared before the parent is told, so
// isOpen() already answers false inside listLayerClosed.
void StMapMenu_soubiList::listToziru() {
  ga->sebgm->okstart();
  if (scroll.tlisti >= 0 && scroll.tlisti < listLength) listsV[static_cast<size_t>(scroll.tlisti)]->setPressed(false);
  scroll.tlisti = -1;
  par->listSentakuSyu = -1;
  stopStep();
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubiList::MMU);
  releaseBackdrop();
  if (auto* p = parent()) p->removeChild(this);
  open_ = false;
  par->listLayerClosed();
}

// par->listSentakuSyuLastOpen is not reset here. If a caller neither rebuilds nor changes it, the
// next listOpen of the same kind shows an empty list.
void StMapMenu_soubiList::listFormat() {
  listsSp->removeChildren();
  listsV.clear();
  listsV.shrink_to_fit();
  listed_.clear();
  listLength = 0;
  listAllHeight = 0;
  builtKind_ = -1;
  scroll.tlisti = -1;
  // Give the memory of a long list back at once.
  malloc_trim(0);
}

// listEEF tests the flag as well, so a frame event that still arrived after the removal would do
// nothing.
void StMapMenu_soubiList::stopStep() {
  stepping_ = false;
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu_soubiList::listEEF);
}

void StMapMenu_soubiList::startStep() {
  stepping_ = true;
  addEventListener(Event::ENTER_FRAME, this, &StMapMenu_soubiList::listEEF);
}

void StMapMenu_soubiList::setButtonsEnabled(bool on) {
  for (auto* bt : {&closeButton, &zyouiButton}) {
    (*bt)->setMouseEnabled(on);
    (*bt)->setMouseChildren(on);
  }
}

void StMapMenu_soubiList::MMU(MouseEvent& e) {
  if (e.target() == closeButton.get()) {
    listToziru();
  } else if (e.target() == zyouiButton.get() && zyouiButton->visible()) {
    flipToggle();
  }
}

void StMapMenu_soubiList::flipToggle() {
  zyouimode = zyouimode == 0 ? 1 : 0;
  ga->sebgm->okstart();
  // Kept aside because listFormat sets builtKind_ to -1.
  const int32_t kind = builtKind_;
  listFormat();
  setContainerY(soubi::ListOpenY);
  listMake(kind, zyouimode);
  afterBuild();
}

// y is in the screen's space while the container lives inside rowsClip_ at 100: 250 is stored as
// 150, and containerY gives 250 back.
void StMapMenu_soubiList::setContainerY(double y) { listsSp->setY(y - rowsClip_->y()); }

double StMapMenu_soubiList::containerY() const { return listsSp->y() + rowsClip_->y(); }

// tg is a double, and without the conversion 1200 would be printed as 1200.000000.
void StMapMenu_soubiList::showGold() { gtxt->setText(std::to_string(toInt(tg)) + "G"); }

void StMapMenu_soubiList::listEEF(Event&) {
  if (!stepping_ || listsV.empty()) return;
  Stage* st = stage();
  const Point finger = st ? par->globalToLocal({st->mouseX(), st->mouseY()}) : Point{0, 0};
  soubi::ScrollFrame f;
  f.fingerDown = par->mousedown;
  f.fingerY = finger.y;
  f.band = listHeight;
  f.allHeight = listAllHeight;
  f.screenH = Const::AppH();
  f.rowUnderFinger = [&] {
    // A row counts as 82 high for accessories and 92 otherwise, and thin rows cannot be tapped.
    // The x offset of the container is removed first: a finger at 100 is at 86 inside a row.
    return soubi::rowAt(
        finger.x - listsSp->x(), finger.y, scroll.y, [&](int32_t i) { return listsV[static_cast<size_t>(i)]->y(); },
        [&](int32_t i) { return listsV[static_cast<size_t>(i)]->syu == 2 ? 82.0 : 92.0; },
        [&](int32_t i) { return listsV[static_cast<size_t>(i)]->syu != StMapMenu_soubiListRow::Thin; }, listLength,
        soubi::ListOpenY, Const::AppH() - soubi::ListBottomRoom);
  };
  const soubi::ScrollStep r = soubi::scrollStep(scroll, f);
  auto rowAtIndex = [&](int32_t i) -> StMapMenu_soubiListRow* {
    return i >= 0 && i < listLength ? listsV[static_cast<size_t>(i)].get() : nullptr;
  };
  if (auto* row = rowAtIndex(r.pressOff)) row->setPressed(false);
  if (auto* row = rowAtIndex(r.pressOn)) row->setPressed(true);
  setContainerY(scroll.y);
  if (zyouiMode == 0) cull();
  if (tg != ga->gdata->g) {
    tg = soubi::goldCountDown(tg, ga->gdata->g);
    showGold();
  }
  // Left to the end so that the frame's position and press look are applied before the dialog
  // opens. The range test matters because listedAt does not check its index.
  if (r.tapRow >= 0 && rowAtIndex(r.tapRow)) {
    ga->sebgm->okstart();
    par->kakunin->listSoubiKakuninOpen(r.tapRow);
  }
}

void StMapMenu_soubiList::cull() {
  const soubi::Culling c = soubi::cullRows(scroll.y, listHeight, listLength, Const::AppH());
  // Hiding goes first, so a row named by both lists stays visible. Indices past either end of the
  // list are skipped.
  for (int32_t i : c.hide)
    if (i >= 0 && i < listLength) listsV[static_cast<size_t>(i)]->setVisible(false);
  for (int32_t i : c.show)
    if (i >= 0 && i < listLength) listsV[static_cast<size_t>(i)]->setVisible(true);
}

}  // namespace zen
