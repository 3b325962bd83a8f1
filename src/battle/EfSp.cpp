/*
 * Renders the battle numbers and level-up popups to bitmaps once and hands them to pools of
 * sprites. The setters start a sprite from its pool, and EEFFunc advances those whose ok flag is
 * set, the flag that also marks a sprite as taken. All three number pools must have been built
 * before EEFFunc runs or the combo is set, since both reach through pointers that are null until
 * then.
 */
#include "battle/EfSp.h"

#include <array>

#include "battle/EfSpRules.h"
#include "battle/LvUpTextBit.h"
#include "battle/NumTextBitD_COMBO.h"
#include "battle/NumTextBitD_DAMAGE.h"
#include "core/L.h"
#include "platform/base/Random.h"
#include "platform/display/Filters.h"
#include "platform/display/Make.h"
#include "toolkit/NumTextBitDV.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {
namespace {

DropShadowFilter shadow(uint32_t color, double blur, double strength) {
  DropShadowFilter f;
  f.distance = 1;
  f.angle = 45;
  f.color = color;
  f.alpha = 1;
  f.blurX = blur;
  f.blurY = blur;
  f.strength = strength;
  return f;
}

// Everything that tells one kind of number from another; labelOf reads the label half, digitsOf
// the digit half and places, and both use the shadow.
struct NumberStyle {
  int32_t font;
  int32_t labelSize;
  uint32_t labelColor;
  int32_t labelSpacing;
  int32_t digitSize;
  uint32_t digitColor;
  DropShadowFilter shadow;
  int32_t places;
  const char* label;
};

const NumberStyle kDamage{2, 30, 0xEEEEAA, -2, 50, 0xFFFFC0, shadow(0x000000, 1, 5), efsp::kDamagePlaces,
                          "DAMAGE"};
const NumberStyle kCritical{2, 34, 0xDD3306, -2, 54, 0xFF5522, shadow(0x660000, 1, 5), efsp::kDamagePlaces,
                            "DAMAGE"};
const NumberStyle kCombo{1, 36, 0x88BBE0, -1, 52, 0x99DDFF, shadow(0x000000, 2, 3), efsp::kComboPlaces,
                         "COMBO"};

std::shared_ptr<BitmapData> labelOf(const NumberStyle& s) {
  auto tf = Tool_Text::TFLEFTGet(0, 0, s.font, s.labelSize, s.labelColor, s.label, 0, s.labelSpacing);
  tf->setFilters({s.shadow});
  return Tool_BitD::TextBitDExport(*tf);
}

// The digit set is const because all sprites of a pool share this one object.
std::shared_ptr<const NumTextBitDV> digitsOf(const NumberStyle& s) {
  auto tf = Tool_Text::TFLEFTGet(0, 0, s.font, s.digitSize, s.digitColor);
  tf->setFilters({s.shadow});
  return std::make_shared<const NumTextBitDV>(s.places, *tf);
}

constexpr uint32_t kGlow[9] = {0xFFFF00, 0xFF8800, 0xFF0000, 0xFF00FF, 0x8800FF,
                               0x0000FF, 0x0088FF, 0x00FFFF, 0x00FF00};

}  // namespace

// Builds the 18 popups from 9 glow colours, so popups 0 and 9 share a bitmap. Mouse input is off
// because the layer lies on top and would otherwise catch taps meant for the screen below.
EfSp::EfSp(bool numbersLater) {
  setMouseEnabled(false);
  setMouseChildren(false);
  const std::string text = L::Str("レベルアップ!", "LEVEL UP!", "LEVEL UP!", "LEVEL UP!", "LEVEL UP!",
                                  "NIVEL UP!", "LEVEL UP!");
  // Popups of one glow share one rendering: they only place and fade it.
  std::array<std::shared_ptr<BitmapData>, 9> glowing;
  for (int32_t i = 0; i < efsp::kPopupRing; ++i) {
    auto& bd = glowing[std::size_t(i % 9)];
    if (!bd) {
      auto tf = Tool_Text::lvupTextFieldGet(20, kGlow[i % 9]);
      tf->setText(text);
      bd = Tool_BitD::TextBitDExport(*tf);
    }
    lvupBit[i] = addChild(make<LvUpTextBit>(bd));
  }
  if (!numbersLater) buildNumbers();
}

// Each pass builds the first pool whose digit pointer is still null, so that pointer doubles as
// the mark of a finished pool. Three calls with 1 give the same result as one with 3, and further
// calls change nothing.
void EfSp::buildNumbers(int32_t pools) {
  // Damage, critical, combo, in that order (the order of the children).
  for (; pools > 0; --pools) {
    if (!damageDigits_) {
      damageDigits_ = digitsOf(kDamage);
      auto damageLabel = labelOf(kDamage);
      for (auto& s : DamageTextSpV) s = addChild(make<NumTextBitD_DAMAGE>(damageDigits_, damageLabel));
    } else if (!criticalDigits_) {
      criticalDigits_ = digitsOf(kCritical);
      auto criticalLabel = labelOf(kCritical);
      for (auto& s : CriticalDamageTextSpV) s = addChild(make<NumTextBitD_DAMAGE>(criticalDigits_, criticalLabel));
    } else if (!comboDigits_) {
      comboDigits_ = digitsOf(kCombo);
      ComboTextSp = addChild(make<NumTextBitD_COMBO>(comboDigits_, labelOf(kCombo)));
    }
  }
}

EfSp::~EfSp() = default;

// The random number is drawn after a free sprite is found, so a dropped number uses up no draw.
void EfSp::DamageTextSet(int32_t num, int32_t sx, int32_t sy) {
  for (auto& s : DamageTextSpV)
    if (!s->ok) return s->NumSet(num, sx, sy, Random::next());
}

void EfSp::CriticalDamageTextSet(int32_t num, int32_t sx, int32_t sy) {
  for (auto& s : CriticalDamageTextSpV)
    if (!s->ok) return s->NumSet(num, sx, sy, Random::next());
}

void EfSp::ComboTextSet(int32_t num, int32_t sx, int32_t sy) { ComboTextSp->NumSet(num, sx, sy); }

// Takes the popups strictly in turn without looking at ok, so a nineteenth launch restarts popup 0
// even if it is still rising. The index goes from 17 back to 0.
void EfSp::LvUpTextSet(int32_t sx, int32_t sy) {
  lvupBit[lvupBitnum]->start(sx, sy);
  lvupBitnum = (lvupBitnum + 1) % efsp::kPopupRing;
}

void EfSp::LvUpTextEnd() {
  for (auto& b : lvupBit) b->end();
}

void EfSp::EEFFunc() {
  for (auto& s : DamageTextSpV)
    if (s->ok) s->EEF();
  for (auto& s : CriticalDamageTextSpV)
    if (s->ok) s->EEF();
  for (auto& b : lvupBit)
    if (b->ok) b->EEF();
  if (ComboTextSp->ok) ComboTextSp->EEF();
}

}  // namespace zen
