/*
 * Draws a single list row out of text fields and bitmaps. The constructor creates the children its
 * syu calls for, and afterwards only their contents and look change: fill writes a full row and
 * ends in update, which sets the count, price and badges, while zyouiFunc writes a thin one.
 * Pointers to children that a row's type lacks stay null, so fill must not be called on a thin
 * row.
 */
#include "menu/StMapMenu_soubiListRow.h"

#include <string>

#include "core/Item.h"
#include "menu/SoubiListRules.h"
#include "menu/StMapMenu_soubiTexts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kValue = 0xFFE9A0;
}  // namespace

StMapMenu_soubiListRow::StMapMenu_soubiListRow(int32_t s) : syu(s) {
  if (syu == Thin)
    buildThin();
  else
    buildFull();
  // A gliding list moves its rows every frame: each row is drawn once into a cached picture
  // and then only copied, until it is filled again or pressed.
  setCacheAsBitmap(true);
}

void StMapMenu_soubiListRow::buildThin() {
  graphics().beginFill(0x808080, 0.5);
  graphics().drawRect(0, 0, 612, 16);
  graphics().endFill();
  no_ = Tool_Text::TFRIGHTGet(0, -1, 80, 1, 14, kWhite);
  name_ = Tool_Text::TFLEFTGet(92, -1, 1, 14, kWhite);
  addChild(no_);
  addChild(name_);
}

void StMapMenu_soubiListRow::buildFull() {
  const bool akuse = syu == 2;
  back_ = make<Bitmap>();
  addChild(back_);
  no_ = Tool_Text::TFCENTERGet(4, akuse ? 42 : 48, 64, 1, 24, kWhite);
  addChild(no_);
  // Only what sits inside this clip darkens when pressed; the background, number, count, price and
  // badges are added to the row itself and keep their colours.
  b = make<MovieClip>();
  b->setName("b");
  icon_ = make<Bitmap>();
  icon_->setX(78);
  icon_->setY(akuse ? 17 : 22);
  b->addChild(icon_);
  name_ = Tool_Text::TFLEFTGet(140, akuse ? 4 : 6, -1, akuse ? 20 : 22, kWhite);
  name_->setName("nametxt");
  b->addChild(name_);
  if (akuse) {
    setumei_ = Tool_Text::TFLEFTWGet(140, 32, 202, 16);
    b->addChild(setumei_);
  } else {
    t10_ = Tool_Text::TFLEFTGet(140, 40, -1, 14, 0xC8D4F0, soubitxt::valueLabel(syu, 0));
    t20_ = Tool_Text::TFLEFTGet(250, 40, -1, 14, 0xC8D4F0, soubitxt::valueLabel(syu, 1));
    t1_ = Tool_Text::TFLEFTGet(140, 58, 1, 22, kValue);
    t2_ = Tool_Text::TFLEFTGet(250, 58, 1, 22, kValue);
    for (auto* f : {&t10_, &t20_, &t1_, &t2_}) b->addChild(*f);
    t1_->setName("t1");
    t2_->setName("t2");
    t10_->setName("t10");
    t20_->setName("t20");
  }
  // Drawn from a cached bitmap: a row changes only when it is filled again or pressed.
  b->setCacheAsBitmap(true);
  addChild(b);
  kazu_ = Tool_Text::TFRIGHTGet(470, 4, 130, 1, 20, kWhite);
  kazu_->setName("kazutxt");
  addChild(kazu_);
  money_ = Tool_Text::TFRIGHTGet(330, akuse ? 36 : 42, 270, 1, akuse ? 32 : 34, kValue);
  money_->setName("moneytxt");
  addChild(money_);
  equipBadge_ = make<Bitmap>();
  hibaiBadge_ = make<Bitmap>();
  addChild(equipBadge_);
  addChild(hibaiBadge_);
}

void StMapMenu_soubiListRow::fill(int32_t no, bool hard, const Item& item, int32_t kakaku, int32_t kazu,
                                  int32_t ekazu, const SoubiRowPictures& pics) {
  const bool akuse = syu == 2;
  back_->setBitmapData(akuse ? (hard ? pics.akuseBackHard : pics.akuseBack)
                             : (hard ? pics.bukibouguBackHard : pics.bukibouguBack));
  no_->setText(std::to_string(no));
  no_->setTextColor(hard ? soubi::HardColor : kWhite);
  // An undiscovered item keeps its number and background but has its icon, name and values masked.
  const soubi::RowFace face = soubi::rowFace(syu, kakaku, kazu, ekazu);
  if (face.undiscovered) {
    icon_->setBitmapData(pics.hatena);
    name_->setText("？？？？？？？？？");
    if (akuse) {
      setumei_->setText("？？？？？？");
    } else {
      t1_->setText("????");
      t2_->setText("????");
    }
  } else {
    icon_->setBitmapData(item.BitD);
    name_->setText(item.name);
    if (akuse) {
      setumei_->setText(item.setumei);
    } else {
      t1_->setText(std::to_string(item.t1));
      // t2 is a difference from 100 percent: 15 shows as 115%, -20 as 80%.
      t2_->setText(std::to_string(item.t2 + 100) + "%");
    }
  }
  update(kakaku, kazu, ekazu, pics);
}

void StMapMenu_soubiListRow::update(int32_t kakaku, int32_t kazu, int32_t ekazu, const SoubiRowPictures& pics) {
  // A thin row has none of the children set below.
  if (syu == Thin) return;
  const soubi::RowFace face = soubi::rowFace(syu, kakaku, kazu, ekazu);
  kazu_->setText(face.count);
  money_->setText(face.showPrice ? soubitxt::rowPrice(kakaku) : "");
  equipBadge_->setBitmapData(pics.soubityu);
  hibaiBadge_->setBitmapData(pics.hibaihin);
  // Both the state and the picture are needed, as the badge pictures exist only for part of the
  // time.
  equipBadge_->setVisible(face.equipBadge && pics.soubityu);
  hibaiBadge_->setVisible(face.notForSale && pics.hibaihin);
  // Aligned by its right edge: a badge 60 wide starts at 404 and ends at 464, short of the count
  // field at 470.
  if (pics.soubityu) {
    // On the top line, left of the count.
    equipBadge_->setX(464 - pics.soubityu->width());
    equipBadge_->setY(8);
  }
  if (pics.hibaihin) {
    hibaiBadge_->setX(598 - pics.hibaihin->width());
    // The bottom edge stays 8 above 80 or 90: a badge 20 high lands at 52 on an accessory and at
    // 62 on the others.
    hibaiBadge_->setY((syu == 2 ? 80 : 90) - 8 - pics.hibaihin->height());
  }
}

void StMapMenu_soubiListRow::zyouiFunc(int32_t no, bool hard, const Item& item, int32_t kazu) {
  // Hard entry 7 reads "H7 No", normal entry 7 reads "7 No"; a count of 0 masks the name below.
  no_->setText(hard ? "H" + std::to_string(no) + " No" : std::to_string(no) + " No");
  no_->setTextColor(hard ? soubi::HardColor : kWhite);
  name_->setText(kazu == 0 ? "? ? ? ? ? ? ?" : item.name);
}

void StMapMenu_soubiListRow::setPressed(bool on) {
  pressed_ = on;
  // Subtracting 150 from each colour channel turns 255 into 105 and anything up to 150 into 0,
  // with alpha untouched. A thin row has no b and only records the flag.
  if (b) b->setColorTransform(on ? ColorTransform(1, 1, 1, 1, -150, -150, -150, 0) : ColorTransform());
}

}  // namespace zen
