/*
 * Builds and runs the equipment page: eight slots drawn from GData's ItemEquip, five stats, the
 * way into the item lists and the gold offer for a locked slot. The page is built once with its
 * list, dialog and sets panel; start and end then bracket a visit, and the listeners one adds the
 * other has to remove. A tap goes through MMU to a list, to the unlock dialog or out of the page.
 * Changes go into GData first and are then redrawn from it, and the state is saved on unlocking,
 * leaving and deactivation.
 */
#include "menu/StMapMenu_soubi.h"

#include <string>

#include "assets/AssetRegistry.h"
#include "battle/GameOver.h"
#include "battle/GameOverRules.h"
#include "battle/GameOverTexts.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "menu/SoubiShopRules.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_soubiKakunin.h"
#include "menu/StMapMenu_soubiList.h"
#include "menu/StMapMenu_soubiSet.h"
#include "menu/StMapMenu_soubiTexts.h"
#include "menu/StMapMenu_top.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {
constexpr uint32_t kHeading = 0xFFE9A0;
constexpr uint32_t kLabel = 0xC8D4F0;
// Both arrays are indexed like ItemEquip: 0 is the weapon, 1 the armour, 2 to 7 the accessories.
// The accessories sit in two columns, so entry 5 is at x 322, y 616.
constexpr int32_t kSlotX[8] = {50, 50, 50, 322, 50, 322, 50, 322};
constexpr int32_t kSlotY[8] = {304, 412, 520, 520, 616, 616, 712, 712};

std::shared_ptr<BitmapData> pictureOf(const char* name) {
  auto p = AssetRegistry::instance().picture(name);
  return p ? BitmapData::fromImage(*p) : nullptr;
}
}  // namespace

StMapMenu_soubi::StMapMenu_soubi(Game* g, StMapMenu* p) : ga(g), par(p) { build(); }

// Defined here, where StMapMenu_soubiKakunin is a complete type, because the unique_ptr has to be
// able to delete it.
StMapMenu_soubi::~StMapMenu_soubi() = default;

void StMapMenu_soubi::build() {
  // Presses anywhere on the page reach it, also where nothing is drawn.
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 100, 640, Const::AppH() - 100);
  graphics().endFill();
  menusoubimc = make<MovieClip>();
  menusoubimc->setName("menusoubimc");
  addChild(menusoubimc);
  auto& mc = *menusoubimc;
  mc.addChild(Tool_Text::TFLEFTWGet(48, 164, 290, 14, soubitxt::instruction()));
  mc.addChild(Tool_Text::TFLEFTGet(52, 280, -1, 18, kHeading, soubitxt::weaponHeading()));
  mc.addChild(Tool_Text::TFLEFTGet(52, 388, -1, 18, kHeading, soubitxt::armourHeading()));
  mc.addChild(Tool_Text::TFLEFTGet(52, 496, -1, 18, kHeading, soubitxt::accessoryHeading()));
  mc.addChild(Tool_Text::TFLEFTGet(52, 808, -1, 18, kHeading, soubitxt::statHeading()));
  for (int32_t i = 0; i < 8; ++i) buildSlot(i);
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t x = 52 + (i % 3) * 186, y = 834 + (i / 3) * 26;
    mc.addChild(Tool_Text::TFLEFTGet(x, y + 2, -1, 14, kLabel, soubitxt::statLabel(i)));
    st[static_cast<size_t>(i)] = Tool_Text::TFLEFTGet(x + 56, y, 1, 18, 0xFFFFFF);
    st[static_cast<size_t>(i)]->setName("st" + std::to_string(i + 1));
    mc.addChild(st[static_cast<size_t>(i)]);
  }
  mc.addChild(Tool_Text::TFLEFTWGet(52, 886, 360, 11, soubitxt::statNote()));
  backButton = make<BlButton>(430, 862, 160, 60, Tool_Text::TFBlGet(30, L::modoru()));
  addChild(backButton);
  list = make<StMapMenu_soubiList>(ga, this);
  kakunin = std::make_unique<StMapMenu_soubiKakunin>(ga, this);
  soubiSet = make<StMapMenu_soubiSet>(ga, this);
}

// Entries 0 and 1 get two value fields, 2 to 7 a description. That is why slotT1_ and slotT2_ hold
// two elements and slotDesc_ stays null for the first two.
void StMapMenu_soubi::buildSlot(int32_t i) {
  const bool akuse = i >= 2;
  auto b = make<MovieClip>();
  b->setName("b" + std::to_string(i + 1));
  b->setX(kSlotX[i]);
  b->setY(kSlotY[i]);
  b->addChild(make<Bitmap>(pictureOf(akuse ? "menusoubislotApng" : "menusoubislotBpng")));
  auto icon = make<Bitmap>();
  icon->setX(akuse ? 10 : 14);
  icon->setY(akuse ? 22 : 16);
  b->addChild(icon);
  auto name = Tool_Text::TFLEFTGet(akuse ? 62 : 76, akuse ? 4 : 6, -1, akuse ? 16 : 22, 0xFFFFFF);
  name->setName("nametxt");
  b->addChild(name);
  if (akuse) {
    auto desc = Tool_Text::TFLEFTWGet(62, 28, 202, 16);
    b->addChild(desc);
    slotDesc_[static_cast<size_t>(i)] = desc;
  } else {
    auto t10 = Tool_Text::TFLEFTGet(76, 44, -1, 14, kLabel, soubitxt::valueLabel(i, 0));
    auto t20 = Tool_Text::TFLEFTGet(300, 44, -1, 14, kLabel, soubitxt::valueLabel(i, 1));
    auto t1 = Tool_Text::TFLEFTGet(190, 40, 1, 22, kHeading);
    auto t2 = Tool_Text::TFLEFTGet(430, 40, 1, 22, kHeading);
    t10->setName("t10");
    t20->setName("t20");
    t1->setName("t1");
    t2->setName("t2");
    for (auto& f : {t10, t20, t1, t2}) b->addChild(f);
    slotT1_[static_cast<size_t>(i)] = t1;
    slotT2_[static_cast<size_t>(i)] = t2;
  }
  // A slot is tapped as a whole and drawn from a cached bitmap.
  b->setMouseChildren(false);
  b->setCacheAsBitmap(true);
  menusoubimc->addChild(b);
  slotB[static_cast<size_t>(i)] = b;
  slotIcon_[static_cast<size_t>(i)] = icon;
  slotName_[static_cast<size_t>(i)] = name;
}

// The page must be owned by a shared_ptr, as self() is cast and handed to the parent. Adding it
// comes first, because stage() below is asked for the page's place in the display tree.
void StMapMenu_soubi::start(int32_t syu) {
  startSyu = syu;
  par->addChild(std::static_pointer_cast<StMapMenu_soubi>(self()));
  visiting_ = true;
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::MMU);
  addEventListener(MouseEvent::MOUSE_DOWN, this, &StMapMenu_soubi::pressed);
  if (Stage* s = stage()) s->addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::released);
  addEventListener(Event::DEACTIVATE, this, &StMapMenu_soubi::deactivated);
  listSentakuSyuLastOpen = -1;
  listSentakuSyu = -1;
  for (auto& b : slotB) {
    b->addEventListener(MouseEvent::MOUSE_DOWN, this, &StMapMenu_soubi::slotDown);
    b->addEventListener(MouseEvent::ROLL_OVER, this, &StMapMenu_soubi::slotDown);
    b->addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::slotUp);
    b->addEventListener(MouseEvent::ROLL_OUT, this, &StMapMenu_soubi::slotUp);
  }
  setSlotsEnabled(true);
  mainAupdataAll();
  soubiSet->start();
}

// An open list is taken down here directly, without listLayerClosed, so MMU is not added again to
// a page that is going away.
void StMapMenu_soubi::end() {
  list->freeBadges();
  if (list->isOpen()) {
    list->stopStep();
    list->releaseBackdrop();
    if (auto* p = list->parent()) p->removeChild(list.get());
  }
  if (auto* p = parent()) p->removeChild(this);
  for (auto& b : slotB) {
    // ROLL_OUT will no longer reach the slot, so one left darkened would still be dark at the next
    // visit.
    b->setColorTransform(ColorTransform());
    b->removeEventListener(MouseEvent::MOUSE_DOWN, this, &StMapMenu_soubi::slotDown);
    b->removeEventListener(MouseEvent::ROLL_OVER, this, &StMapMenu_soubi::slotDown);
    b->removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::slotUp);
    b->removeEventListener(MouseEvent::ROLL_OUT, this, &StMapMenu_soubi::slotUp);
  }
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::MMU);
  removeEventListener(MouseEvent::MOUSE_DOWN, this, &StMapMenu_soubi::pressed);
  // The page is already off its parent, so the stage is reached through ga.
  if (ga->stage()) ga->stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::released);
  removeEventListener(Event::DEACTIVATE, this, &StMapMenu_soubi::deactivated);
  visiting_ = false;
  mousedown = false;
  soubiSet->end();
}

void StMapMenu_soubi::mainAupdataAll() {
  mainUpdataBUKI();
  mainUpdataBOUGU();
  for (int32_t n = 2; n <= 7; ++n) mainUpdataAKUSE(n);
  // The bonuses have to be worked out from the equipment before the stat texts read them.
  ga->gdata->EqStUpdate();
  mainUpdataSutetasu();
  listSentakuSyuLastOpen = -1;
}

namespace {
// Searches by listnum, not by position. The result points into the caller's vector and holds only
// while that is not changed.
const Item* findItem(const std::vector<Item>& list, int32_t id) {
  for (const auto& it : list)
    if (it.listnum == id) return &it;
  return nullptr;
}
// An entry of 0 or more is an item id, -2 a locked slot, and other negatives an empty one. An
// index past the end reads as -1, so a short vector shows its missing accessories as empty.
int32_t equipAt(const GData& g, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < g.ItemEquip.size() ? g.ItemEquip[static_cast<size_t>(i)] : -1;
}
}  // namespace

void StMapMenu_soubi::mainUpdataBUKI() { updateValueSlot(0, ga->ItemuBUKI); }

void StMapMenu_soubi::mainUpdataBOUGU() { updateValueSlot(1, ga->ItemuBOUGU); }

void StMapMenu_soubi::updateValueSlot(int32_t i, const std::vector<Item>& items) {
  // An id the catalogue does not hold leaves the slot as it was.
  const Item* it = findItem(items, equipAt(*ga->gdata, i));
  if (!it) return;
  const auto k = static_cast<size_t>(i);
  slotName_[k]->setText(it->name);
  slotT1_[k]->setText(std::to_string(it->t1));
  // t2 is kept as a difference from 100, so 20 reads 120% and -15 reads 85%.
  slotT2_[k]->setText(std::to_string(it->t2 + 100) + "%");
  slotIcon_[k]->setBitmapData(it->BitD);
}

void StMapMenu_soubi::mainUpdataAKUSE(int32_t n) {
  if (n < 2 || n > 7) return;
  const auto i = static_cast<size_t>(n);
  const int32_t id = equipAt(*ga->gdata, n);
  if (id >= 0) {
    const Item* it = findItem(ga->ItemuAKUSE, id);
    if (!it) return;
    slotName_[i]->setText(it->name);
    slotDesc_[i]->setText(it->setumei);
    slotIcon_[i]->setBitmapData(it->BitD);
  } else if (id == -2) {
    slotName_[i]->setText(soubitxt::lockedSlot());
    slotDesc_[i]->setText(soubitxt::unlockOffer(soubi::unlockPrice(n, ga->AKUSESlotLockMONEY)));
    slotIcon_[i]->setBitmapData(nullptr);
  } else {
    slotName_[i]->setText(soubitxt::emptySlot());
    slotDesc_[i]->setText("");
    slotIcon_[i]->setBitmapData(nullptr);
  }
}

void StMapMenu_soubi::mainUpdataSutetasu() {
  const GData& g = *ga->gdata;
  // Index i ties base, bonus and st[i] together, so both arrays must keep the same order, which is
  // also that of the labels made in build.
  const int32_t base[5] = {g.hp, g.atk, g.def, g.speed, g.luk};
  const int32_t bonus[5] = {g.ehp, g.eatk, g.edef, g.espeed, g.eluk};
  for (size_t i = 0; i < 5; ++i) st[i]->setText(GameOverRules::statText(base[i], bonus[i]));
}

void StMapMenu_soubi::listOpen(int32_t slot) { list->listOpen(slot); }

void StMapMenu_soubi::listLayerOpened() {
  // The page stays drawn under the list's dark cover, dimmed; the list draws it once into its
  // still picture, so it costs a gliding frame nothing.
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::MMU);
  setSlotsEnabled(false);
  mousedown = false;
}

void StMapMenu_soubi::listLayerClosed() {
  setSlotsEnabled(true);
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_soubi::MMU);
}

// When this is called from listLayerClosed, the list must already report itself closed, or the
// sets panel goes on taking no touches.
void StMapMenu_soubi::setSlotsEnabled(bool on) {
  for (auto& b : slotB) b->setMouseEnabled(on);
  backButton->setMouseEnabled(on);
  backButton->setMouseChildren(on);
  // The sets panel lies under an open list and takes no taps through it.
  soubiSet->setMouseChildren(on && !list->isOpen());
}

void StMapMenu_soubi::pressed(MouseEvent&) { mousedown = true; }

void StMapMenu_soubi::released(MouseEvent&) {
  mousedown = false;
  list->scroll.tmousedownY = -1;
}

void StMapMenu_soubi::slotDown(MouseEvent& e) {
  // The offsets take 150 from each colour and leave alpha alone: 255 becomes 105, and values up to
  // 150 become 0.
  if (auto* b = e.currentTargetAs<MovieClip>()) b->setColorTransform(ColorTransform(1, 1, 1, 1, -150, -150, -150, 0));
}

void StMapMenu_soubi::slotUp(MouseEvent& e) {
  if (auto* b = e.currentTargetAs<MovieClip>()) b->setColorTransform(ColorTransform());
}

// buildSlot switched off the slots' mouse children, so a tap on an icon or a text arrives with the
// slot clip itself as target and can be compared by pointer.
void StMapMenu_soubi::MMU(MouseEvent& e) {
  if (list->isOpen()) return;
  for (int32_t i = 0; i < 8; ++i) {
    if (e.target() != slotB[static_cast<size_t>(i)].get()) continue;
    ga->sebgm->okstart();
    if (equipAt(*ga->gdata, i) == -2)
      unlockOffer(i);
    else
      listOpen(i);
    return;
  }
  if (e.target() == backButton.get()) {
    ga->sebgm->okstart();
    const int32_t mode = startSyu;
    end();
    if (mode == 0) {
      par->top->startf();
    } else {
      // The results screen shows the gold left after what was bought here.
      if (ga->gameover && ga->gameover->gtxt) ga->gameover->gtxt->setText(GameOverTexts::moneyAfterEquip(ga->gdata->g));
      par->end3Func();
    }
    list->listFormat();
    // Equipping in the dialog calls no save itself, so both ways out of the page save here.
    ga->gdata->sodataFunc_Status(1);
  }
}

// The question is shown even when the gold is short, but yes is then empty and no purchase hangs
// on it. The page is disabled while the dialog is up, so both handlers have to enable it again.
void StMapMenu_soubi::unlockOffer(int32_t slot) {
  listSentakuSyu = slot;
  const int32_t price = soubi::unlockPrice(slot, ga->AKUSESlotLockMONEY);
  GData& g = *ga->gdata;
  setSlotsEnabled(false);
  std::function<void()> yes;
  if (soubi::affordable(price, g.g)) {
    yes = [this, slot, price] {
      GData& gd = *ga->gdata;
      // The gold and the slot both change before the save, so the saved state holds the two
      // together. With 1000 gold and a price of 300, 700 is saved with the slot opened.
      gd.g -= price;
      soubi::unlockSlot(slot, gd.ItemEquip,
                        {&gd.ItemEquipSet1, &gd.ItemEquipSet2, &gd.ItemEquipSet3, &gd.ItemEquipSet4, &gd.ItemEquipSet5});
      gd.sodataFunc_Status(1);
      mainUpdataAKUSE(slot);
      listSentakuSyu = -1;
      setSlotsEnabled(true);
    };
  }
  auto no = [this] {
    listSentakuSyu = -1;
    setSlotsEnabled(true);
  };
  ga->addChild(make<Select2YNDialog>(soubitxt::unlockQuestion(price, g.g), yes, no));
}

void StMapMenu_soubi::storeNow() { ga->gdata->sodataFunc_Status(1); }

void StMapMenu_soubi::deactivated(Event&) {
  // What was equipped or switched since the last save would be lost with the app.
  if (visiting_) storeNow();
}

}  // namespace zen
