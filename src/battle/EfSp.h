#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class LvUpTextBit;
class NumTextBitD_COMBO;
class NumTextBitD_DAMAGE;
class NumTextBitDV;

// The one effect layer of the game: damage and critical numbers, the combo counter and the
// "LEVEL UP!" popups, all rendered once into fixed pools and then only moved and faded.
// It has no frame handler: the screen showing it adds it on top and calls EEFFunc each frame.
class EfSp : public Sprite {
 public:
  // With numbersLater the three number pools are left for buildNumbers, so that start-up
  // can make the layer over frames; buildNumbers makes that many of those still missing.
  explicit EfSp(bool numbersLater = false);
  ~EfSp() override;
  void buildNumbers(int32_t pools = 3);

  // On the first free sprite of its pool; when all five rise, nothing is shown.
  void DamageTextSet(int32_t num, int32_t sx, int32_t sy);
  void CriticalDamageTextSet(int32_t num, int32_t sx, int32_t sy);
  // Restarts the one combo counter.
  void ComboTextSet(int32_t num, int32_t sx, int32_t sy);
  // Launches the next popup of the ring at a 32-pixel hero whose left edge is sx.
  void LvUpTextSet(int32_t sx, int32_t sy);
  void LvUpTextEnd();
  void EEFFunc();

  std::array<std::shared_ptr<LvUpTextBit>, 18> lvupBit;
  int32_t lvupBitnum = 0;
  std::array<std::shared_ptr<NumTextBitD_DAMAGE>, 5> DamageTextSpV;
  std::array<std::shared_ptr<NumTextBitD_DAMAGE>, 5> CriticalDamageTextSpV;
  std::shared_ptr<NumTextBitD_COMBO> ComboTextSp;

 private:
  std::shared_ptr<const NumTextBitDV> damageDigits_, criticalDigits_, comboDigits_;
};

}  // namespace zen
