#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace zen {

class Game;
class Shape;
class TextField;

// The field's bottom status panel: the zone line, the encounter gauge, level, experience to
// the next level with its bar, money and battle points left. Built for the language and
// screen height of the run it is made for; never takes touches.
class StageMapBottomI : public Sprite {
 public:
  explicit StageMapBottomI(Game* ga);
  ~StageMapBottomI() override;

  // Value texts, each written into the white field and its dark copy (the B field).
  std::shared_ptr<TextField> lv, lvB, mon, monB, n1, n1B, exp2, exp2B, sexp, sexpB, bou, bouB;
  std::shared_ptr<TextField> lvstrtf, lvstrtfback;
  // Bars, scaled horizontally 0..1.
  std::shared_ptr<Shape> enb, exb;
  // The backdrop with every static label, cached as one bitmap.
  std::shared_ptr<Sprite> back;

  // Writes a value into a field and its dark copy.
  static void setPair(TextField& white, TextField& dark, const std::string& text);
  // The zone line for suitable level T with the zone's bonus record (kind x 10 + uses).
  static std::string zoneLine(int32_t T, bool hard, int32_t bonus,
                              const std::vector<std::string>& bonasTxt, bool tall);
  void setZoneLine(const std::string& line);
  // The experience unit label follows the experience number.
  void placeExpUnit();
  // A snapshot of the field draws the backdrop live.
  void setBackCache(bool on);

 private:
  std::shared_ptr<TextField> label(Sprite& layer, int32_t x, int32_t y, int32_t font, int32_t size,
                                   const std::string& text, int32_t shadow = 1,
                                   std::shared_ptr<TextField>* darkOut = nullptr);
  std::shared_ptr<Shape> bar(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color);
  Game* ga;
};

}  // namespace zen
