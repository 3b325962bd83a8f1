#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zen {

// The rules of zone bonuses and the BONUS button: the kind drawn for a zone, the money bonus
// amount, the bonus day that starts at 04:00 local time, and the limits of both bonuses.
class FieldBonus {
 public:
  // Kind 0..13 for zone z of the block while the hero stands in zone S of suitable level T.
  static int32_t kind(int32_t z, int32_t S, int32_t T, int32_t gameovercount, bool hard);
  // Money for the use after n uses ever, with the roll r in [0, 1).
  static int32_t moneyAmount(int32_t n, double r);
  // Whether a daily counter last used at lastMs is forgotten at nowMs (local time).
  static bool dayOver(std::optional<double> lastMs, double nowMs);

  // The bonuses a won battle scatters over a block of Z zones while the hero stands in zone S
  // with battlesLeft battle points left: up to three rolls near or anywhere, and on block 57 a
  // fourth of kind 16. draw gives the random draws in turn; kindOf draws the kind for a zone
  // (it may draw too, between the rolls).
  struct Scattered {
    int32_t zone, kind, uses;
    bool operator==(const Scattered&) const = default;
  };
  static std::vector<Scattered> scatter(int32_t S, int32_t Z, int32_t battlesLeft, int32_t block,
                                        const std::function<double()>& draw,
                                        const std::function<int32_t(int32_t zone)>& kindOf);

  struct Limits {
    int32_t DM, D, RM, R, MD, MR, E;
    bool mapOk() const { return R > 0 && D > 0; }
    bool moneyOk() const { return MR > 0 && MD > 0; }
  };
  static Limits limits(int32_t shares, int32_t reviews, int32_t mapToday, int32_t mapRun,
                       int32_t moneyToday, int32_t moneyRun, int32_t moneyEver);
};

}  // namespace zen
