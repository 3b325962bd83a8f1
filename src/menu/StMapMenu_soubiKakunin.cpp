/*
 * Runs the dialog of a tapped list row and carries out its purchase or equipping. Opening it
 * stores the item's catalogue index, and the handlers look the item up again from that index and
 * the list's current kind, so both must stay as they were until the dialog is answered. The list
 * is halted while the dialog is up, and resumeList sets it going again.
 */
#include "menu/StMapMenu_soubiKakunin.h"

#include <vector>

#include "core/GData.h"
#include "core/Game.h"
#include "core/Item.h"
#include "core/L.h"
#include "menu/SoubiListRules.h"
#include "menu/SoubiShopRules.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_soubiList.h"
#include "menu/StMapMenu_soubiTexts.h"
#include "platform/display/Make.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"

namespace zen {

StMapMenu_soubiKakunin::StMapMenu_soubiKakunin(Game* g, StMapMenu_soubi* p) : ga(g), par(p) {}

// The index is a position in the catalogue of the open kind. Null means that no row was chosen yet
// or that the index lies outside that catalogue.
const Item* StMapMenu_soubiKakunin::item() const {
  const auto& cat = par->list->catalogue(par->list->kind());
  if (listSentakulisti < 0 || static_cast<size_t>(listSentakulisti) >= cat.size()) return nullptr;
  return &cat[static_cast<size_t>(listSentakulisti)];
}

// The counts are indexed by the item's listnum, not by its catalogue position. An id without a
// count reads as none owned.
int32_t StMapMenu_soubiKakunin::owned() const {
  const Item* it = item();
  if (!it) return 0;
  const auto& have = par->list->counts(par->list->kind());
  return it->listnum >= 0 && static_cast<size_t>(it->listnum) < have.size() ? have[static_cast<size_t>(it->listnum)]
                                                                              : 0;
}

// Tries the item on for real: it is written into its slot, the bonuses are worked out, and then
// the old entry is put back. The second EqStUpdate is needed because the bonuses would otherwise
// stay those of the tried item. With ATK 50 and a bonus going from 10 to 25, now is 60 and after
// is 75. The kind doubles as the slot index, which fits only weapons (0) and armours (1).
void StMapMenu_soubiKakunin::preview(int32_t kind, int32_t id, int32_t& now, int32_t& after) {
  GData& g = *ga->gdata;
  auto sum = [&] { return kind == 0 ? g.atk + g.eatk : g.def + g.edef; };
  now = sum();
  const auto place = static_cast<size_t>(kind);
  if (place >= g.ItemEquip.size()) {
    after = now;
    return;
  }
  const int32_t before = g.ItemEquip[place];
  g.ItemEquip[place] = id;
  g.EqStUpdate();
  after = sum();
  g.ItemEquip[place] = before;
  g.EqStUpdate();
}

void StMapMenu_soubiKakunin::listSoubiKakuninOpen(int32_t row) {
  StMapMenu_soubiList& list = *par->list;
  if (row < 0 || row >= list.listLength) return;
  const int32_t kind = list.kind();
  // Set before item() and owned() are called, as both read it.
  listSentakulisti = list.listedAt(row).catIndex;
  const Item* it = item();
  if (!it) return;
  const int32_t n = owned();
  const int32_t p = it->kakaku;
  const std::string name = p == 0 && n == 0 ? soubitxt::substituteName() : it->name;
  const GData& g = *ga->gdata;

  // These stay empty unless the state allows the action, and the text then gives the reason.
  SelectDialog::Func buy, equip;
  switch (soubi::buyState(kind, p, n, g.g)) {
    case soubi::BuyState::NotForSale: buyText = soubitxt::notForSale(name); break;
    case soubi::BuyState::CanBuy:
      buyText = soubitxt::cost(name, p);
      buy = [this] { listKakuninBuyButtonFunc(); };
      break;
    case soubi::BuyState::NoMoney: buyText = soubitxt::cost(name, p) + "\n" + soubitxt::notEnoughMoney(); break;
    case soubi::BuyState::SoldOut: buyText = soubitxt::soldOut(name); break;
  }
  const soubi::EquipState es = soubi::equipState(kind, it->listnum, n, g.ItemEquip, par->listSentakuSyu);
  switch (es) {
    case soubi::EquipState::NotOwned: equipText = soubitxt::notOwned(name); break;
    case soubi::EquipState::Equipped: equipText = soubitxt::currentlyEquipped(name); break;
    case soubi::EquipState::InThisSlot: equipText = soubitxt::inThisSlot(name); break;
    case soubi::EquipState::Limit: equipText = soubitxt::equipLimit(name); break;
    case soubi::EquipState::CanEquip:
      equipText = soubitxt::equipQuestion(name);
      equip = [this] { listKakuninSoubiButtonFunc(); };
      break;
  }
  if (soubi::previewShown(kind, es, p)) {
    int32_t now = 0, after = 0;
    preview(kind, it->listnum, now, after);
    const bool afterNotOwned = es == soubi::EquipState::NotOwned;
    equipText += soubitxt::previewNow(kind, afterNotOwned) + std::to_string(now) +
                 soubitxt::previewAfter(kind, afterNotOwned) + std::to_string(after);
  }
  // The list is halted only after the early returns above, which open no dialog that could resume
  // it.
  list.stopStep();
  list.setButtonsEnabled(false);
  ga->addChild(make<SelectDialog>(std::vector<SelectDialog::Func>{buy, equip, [this] { listKakuninToziruButtonFunc(); }},
                                  SelectDialog::Texts{soubitxt::buyButton(), soubitxt::equipButton(), L::toziru()},
                                  SelectDialog::Texts{buyText, equipText, std::nullopt}));
}

void StMapMenu_soubiKakunin::listKakuninBuyButtonFunc() {
  const Item* it = item();
  if (!it) return;
  GData& g = *ga->gdata;
  const int32_t kind = par->list->kind();
  auto& have = kind == 0 ? g.ItemBUKIKazu : kind == 1 ? g.ItemBOUGUKazu : g.ItemAKUSEKazu;
  // The dialog was built for this gold and count; check again rather than sell twice. Refused,
  // the dialog has still closed, so the list goes on as after CLOSE.
  if (soubi::buyState(kind, it->kakaku, owned(), g.g) != soubi::BuyState::CanBuy ||
      it->listnum < 0 || static_cast<size_t>(it->listnum) >= have.size()) {
    resumeList();
    return;
  }
  // With 500 gold, a price of 120 and one owned, this leaves 380 and two. Both change before
  // listUpdata, which fills the rows from the current counts.
  g.g -= it->kakaku;
  have[static_cast<size_t>(it->listnum)] += 1;
  par->list->listUpdata();
  // The second question needs no handler for its refusal, because the list is resumed below
  // without waiting for the answer.
  ga->addChild(make<Select2YNDialog>(soubitxt::equipQuestionAfterBuy(it->name),
                                     [this] { listKakuninSoubiButtonFunc(); }, nullptr));
  g.sodataFunc_Status(1);
  resumeList();
}

void StMapMenu_soubiKakunin::listKakuninSoubiButtonFunc() {
  const Item* it = item();
  if (!it) return;
  GData& g = *ga->gdata;
  const int32_t kind = par->list->kind();
  // Weapons and armours have one slot each, numbered like their kind; an accessory goes into the
  // slot the list was opened for.
  const int32_t slot = kind == 2 ? par->listSentakuSyu : kind;
  if (slot < 0 || static_cast<size_t>(slot) >= g.ItemEquip.size()) return;
  g.ItemEquip[static_cast<size_t>(slot)] = it->listnum;
  if (kind == 0)
    par->mainUpdataBUKI();
  else if (kind == 1)
    par->mainUpdataBOUGU();
  else
    par->mainUpdataAKUSE(slot);
  par->list->listUpdata();
  g.EqStUpdate();
  par->mainUpdataSutetasu();
  resumeList();
}

void StMapMenu_soubiKakunin::listKakuninToziruButtonFunc() { resumeList(); }

void StMapMenu_soubiKakunin::resumeList() {
  par->list->setButtonsEnabled(true);
  // The step starts again only for a list that is still open.
  if (par->list->isOpen()) par->list->startStep();
}

}  // namespace zen
