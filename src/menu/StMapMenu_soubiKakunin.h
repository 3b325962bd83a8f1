#pragma once
#include <cstdint>
#include <string>

namespace zen {

class Game;
class StMapMenu_soubi;
struct Item;

// The buy and equip dialog of a tapped list row: what the item costs or why it cannot be
// bought, whether it can go into the slot the list serves, and for weapons and armours the
// ATK or DEF before and after.
class StMapMenu_soubiKakunin {
 public:
  StMapMenu_soubiKakunin(Game* ga, StMapMenu_soubi* par);

  // Opens the dialog for the row at that index of the open list.
  void listSoubiKakuninOpen(int32_t row);
  void listKakuninBuyButtonFunc();
  void listKakuninSoubiButtonFunc();
  void listKakuninToziruButtonFunc();

  // The item of the dialog: its index in the catalogue list of the open kind.
  int32_t listSentakulisti = -1;
  // The texts of the last dialog opened, for tests.
  std::string buyText, equipText;

 private:
  const Item* item() const;
  int32_t owned() const;
  // ATK (weapon) or DEF (armour) with bonuses, now and with the item in its slot; the
  // equipment is left exactly as it was.
  void preview(int32_t kind, int32_t id, int32_t& now, int32_t& after);
  void resumeList();

  Game* ga;
  StMapMenu_soubi* par;
};

}  // namespace zen
