/*
 * Picks zone bonuses and works out money amounts, the daily reset and the remaining allowances.
 * scatter chooses the zones and asks its kindOf callback for most kinds, while kind draws one for
 * a given zone and level. Nothing is kept between calls: the caller supplies times and counts, and
 * the random numbers too for scatter and moneyAmount, whereas kind rolls its own.
 */
#include "field/FieldBonus.h"

#include <ctime>
#include <vector>

#include "catalog/Kakuritu.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace zen {

namespace {

const std::vector<int32_t> A1{4, 4, 20, 10, 12, 14, 20, 8, 30, 12, 13, 5, 5, 5};
const std::vector<int32_t> A2{4, 4, 16, 7, 12, 12, 16, 4, 16, 12, 13, 3, 3, 3};
const std::vector<int32_t> A3{4, 4, 16, 5, 10, 12, 14, 3, 18, 15, 16, 12, 8, 8};
const std::vector<int32_t> A4{4, 4, 16, 5, 5, 12, 14, 3, 18, 15, 16, 12, 8, 8};
const std::vector<int32_t> B0{8, 8, 26, 15, 17, 13, 8, 22, 18, 6, 6, 5, 4, 3};
const std::vector<int32_t> B1{7, 4, 25, 14, 20, 16, 8, 16, 32, 4, 4, 3, 3, 3};
const std::vector<int32_t> B2{26, 26, 36, 2, 16, 16, 5, 22, 14, 6, 6, 5, 4, 4};
const std::vector<int32_t> C1{20, 20, 30, 2, 2, 20, 12, 8, 18};
const std::vector<int32_t> C2{10, 10, 22, 18, 10, 0, 0, 15, 22, 4, 4};
const std::vector<int32_t> C3{10, 10, 22, 18, 10, 0, 0, 15, 22};
const std::vector<int32_t> C4{10, 10, 22, 18, 10, 0, 0, 10, 10};

std::tm localOf(double ms) {
  const std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

int32_t FieldBonus::kind(int32_t z, int32_t S, int32_t T, int32_t gameovercount, bool hard) {
  int32_t t = -1;
  // Each tier that T reaches gets its own roll, and a later hit overwrites an earlier one. With no
  // hit t is still -1, and the list then depends on whether the zone is S, before it or after it.
  if (T >= 600 && Random::next() <= 0.06) t = kakuritu(A1);
  if (T >= 1000 && Random::next() <= 0.07) t = kakuritu(A2);
  if (T >= 2500 && Random::next() <= 0.07) t = kakuritu(A3);
  if (T >= 10000 && Random::next() <= 0.08) t = kakuritu(A4);
  if (T >= 20000 && Random::next() <= 0.1) t = toInt(14 * Random::next());
  if (t == -1) t = kakuritu(z == S ? B0 : z < S ? B1 : B2);

  // The order lets replacements chain: at T = 300, kind 9 becomes 10 here and is then redrawn from
  // C1. Likewise kind 6 with a gameovercount of 2 becomes 5 and is redrawn from C2.
  if (t == 9 && T <= 800) t = 10;
  if (t == 11 && T <= 2300) t = 10;
  if (t == 10 && (T <= 350 || (T <= 500 && Random::next() < 0.3))) t = kakuritu(C1);
  if (t == 6 && gameovercount <= 5) t = 5;
  if (t == 5 && gameovercount <= 3) {
    t = kakuritu(C2);
    if (t == 9 && T <= 800) t = kakuritu(C3);
  }
  if (t == 11 && T >= 47000) t = kakuritu(C4);
  if (hard) {
    if (T < 10000 && t == 13) t = kakuritu(C4);
    if (T < 15000 && t == 12) t = kakuritu(C4);
    if (t == 11 || (t > 8 && Random::next() <= 0.15)) t = kakuritu(C4);
  }
  return t;
}

std::vector<FieldBonus::Scattered> FieldBonus::scatter(int32_t S, int32_t Z, int32_t battlesLeft, int32_t block,
                                                      const std::function<double()>& draw,
                                                      const std::function<int32_t(int32_t)>& kindOf) {
  std::vector<Scattered> out;
  if (Z <= 0) return out;
  auto clampZone = [Z](int32_t z) { return z < 0 ? 0 : z > Z - 1 ? Z - 1 : z; };
  double r = draw();
  // One roll decides both whether and where: with S = 10, r = 0.2 gives 8.5, so zone 8. Zones past
  // the hero need battlesLeft divisible by 5 and a roll above 0.5, such as 0.95 for zone 12.
  if (r <= 0.5 || battlesLeft % 5 == 0) {
    // Near the hero, but never on his own zone unless the second try lands there too.
    int32_t z = toInt(S + 5 * r - 2.5);
    if (z == S) z = toInt(S + 4 * r - 2);
    z = clampZone(z);
    out.push_back({z, kindOf(z), toInt(1.5 + 3.5 * r)});
  }
  r = draw();
  if (r <= 0.3) {
    const int32_t z = clampZone(toInt(Z * r));
    out.push_back({z, kindOf(z), toInt(1 + 3 * r)});
  }
  r = draw();
  if (r <= 0.05) {
    const int32_t z = clampZone(toInt(Z * r));
    out.push_back({z, kindOf(z), toInt(1 + 2 * r)});
  }
  r = draw();
  // The kind is fixed at 16 here without asking kindOf; it is the kind that specialEncounter can
  // turn into boss 90.
  if (block == 57 && r <= 0.35) out.push_back({clampZone(toInt(Z * r)), 16, toInt(1 + 2.5 * r)});
  return out;
}

int32_t FieldBonus::moneyAmount(int32_t n, double r) {
  int32_t A = toInt(r * (500.0 + 500.0 * n) + 200.0 * n + 500);
  // n / 10 is a whole-number division, so this factor rises by a tenth for every ten of n. With n
  // = 10 and r = 0.5, A runs 5250, 5775, 10325, 14325.
  A = toInt(A * (1 + (n / 10) / 10.0));
  A = toInt(A + 450.0 * n + static_cast<double>(n) * n / 2);
  A = toInt(A + 4000.0);  // A may already sit at the int limit
  if (A > 50000) A = toInt((4.0 * A + 50000) / 5);
  // Half of the excess over a cap is kept: 180000 becomes 140000 at the first cap and passes the
  // others unchanged.
  for (int32_t cap : {100000, 150000, 200000, 250000})
    if (A > cap) A = toInt((static_cast<double>(A) + cap) / 2);
  if (A > 300000) A = 300000;
  return A;
}

bool FieldBonus::dayOver(std::optional<double> lastMs, double nowMs) {
  if (!lastMs) return true;
  std::tm f = localOf(nowMs);
  const double msPart = nowMs - static_cast<double>(static_cast<std::time_t>(nowMs / 1000)) * 1000;
  const int32_t today = f.tm_mday;
  f.tm_hour = 4;
  f.tm_min = 0;
  f.tm_sec = 0;
  f.tm_isdst = -1;
  // F is 04:00 local time on the current day. After a last time of 01:00 today, 03:00 is not yet
  // over but 05:00 is; after 23:00 yesterday, 01:00 already is.
  const double F = static_cast<double>(std::mktime(&f)) * 1000 + msPart;
  const double L = *lastMs;
  if (!(L <= F)) return false;
  const int32_t lastDay = localOf(L).tm_mday;
  return lastDay != today || nowMs >= F;
}

FieldBonus::Limits FieldBonus::limits(int32_t shares, int32_t reviews, int32_t mapToday,
                                      int32_t mapRun, int32_t moneyToday, int32_t moneyRun,
                                      int32_t moneyEver) {
  // The differences are not held at 0: without reviews, a mapRun of 2 gives R = -1.
  Limits l{};
  l.DM = shares == 0 ? 5 : 6;
  l.D = l.DM - mapToday;
  l.RM = reviews >= 1 ? 2 : 1;
  l.R = l.RM - mapRun;
  l.MD = 1 - moneyToday;
  l.MR = 1 - moneyRun;
  l.E = moneyEver;
  return l;
}

}  // namespace zen
