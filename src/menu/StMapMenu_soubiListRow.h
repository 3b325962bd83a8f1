#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Bitmap;
class BitmapData;
class MovieClip;
class TextField;
struct Item;

// The pictures every row of the lists shares: the backgrounds in their normal and hard
// variants, the two badges of a visit, the icon of an item not found yet.
struct SoubiRowPictures {
  std::shared_ptr<BitmapData> bukibouguBack, bukibouguBackHard, akuseBack, akuseBackHard;
  std::shared_ptr<BitmapData> soubityu, hibaihin, hatena;
};

// One row of an item list: a full row of a weapon, an armour or an accessory, whose button
// clip `b` takes the pressed look, or a thin row of the highest-level view.
class StMapMenu_soubiListRow : public Sprite {
 public:
  static constexpr int32_t Thin = 9;

  // syu: 0 weapon, 1 armour, 2 accessory, 9 thin.
  explicit StMapMenu_soubiListRow(int32_t syu);

  int32_t syu;
  std::shared_ptr<MovieClip> b;  // the tappable clip of a full row

  // Fills a full row: its number, the item, its price and the owned and equipped counts.
  void fill(int32_t no, bool hard, const Item& item, int32_t kakaku, int32_t kazu, int32_t ekazu,
            const SoubiRowPictures& pics);
  // Sets the count, the badges and the price again.
  void update(int32_t kakaku, int32_t kazu, int32_t ekazu, const SoubiRowPictures& pics);
  // Fills a thin row.
  void zyouiFunc(int32_t no, bool hard, const Item& item, int32_t kazu);

  void setPressed(bool on);
  bool pressed() const { return pressed_; }

  // For tests and pictures.
  const std::shared_ptr<TextField>& numberText() const { return no_; }
  const std::shared_ptr<TextField>& nameText() const { return name_; }
  const std::shared_ptr<TextField>& countText() const { return kazu_; }
  const std::shared_ptr<TextField>& priceText() const { return money_; }
  const std::shared_ptr<Bitmap>& equipBadge() const { return equipBadge_; }
  const std::shared_ptr<Bitmap>& notForSaleBadge() const { return hibaiBadge_; }

 private:
  void buildFull();
  void buildThin();

  std::shared_ptr<Bitmap> back_, icon_, equipBadge_, hibaiBadge_;
  std::shared_ptr<TextField> no_, name_, kazu_, money_, t1_, t2_, t10_, t20_, setumei_;
  bool pressed_ = false;
};

}  // namespace zen
