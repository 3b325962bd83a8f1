/*
 * Works out the numbers behind a battle's end without touching the display or the save: callers
 * pass values in and apply the returned structs. For a win, paceOf sets how many passes levelStep
 * may take in a frame, countUpStep picks what follows, goldStep moves the money and winClose
 * settles the totals. exitFrame and revealFrame turn a frame number into animation values.
 */
#include "battle/BattleResultRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace zen::battle {

// A bigger backlog means more passes per frame: L 100 with nothing done gives n 2 and p 1/101. The
// cap is compared as a double, before the cast, because a huge n would not fit in 64 bits.
Pace paceOf(double held, double toHandOut, double R, int32_t done, int32_t lv) {
  Pace p;
  p.L = toHandOut > 0 && R > 0 ? std::trunc((held + toHandOut) / R) : 0;
  p.k = std::min(40, toInt(0.5 * std::pow(p.L, 0.48)));
  const double n = std::trunc(1 + (1.22 * p.L + 0.3 * done) / (76 + p.k));
  const int64_t cap = int64_t(100) * std::max<int64_t>(lv, 1);
  p.n = n >= double(cap) ? cap : std::max<int64_t>(1, int64_t(n));
  p.p = std::min(1.0, (done + 1.0) / (p.L + 1));
  return p;
}

// With nokori 250, toHandOut 200 and R staying at 100, two passes leave nokori 50 and toHandOut 0,
// so the run is done.
LevelStep levelStep(double nokori, double toHandOut, double R, int64_t passes, const LevelUpFn& levelUp) {
  LevelStep s{nokori, toHandOut, 0, 0, false};
  if (s.toHandOut <= 0) return s;
  for (int64_t pass = 0; pass < passes; ++pass) {
    if (R > 0 && s.nokori >= R) {
      s.nokori -= R;
      s.toHandOut -= R;
      const LevelUp up = levelUp();
      if (up.raised) {
        ++s.levels;
        if (pass < kPopupPasses) ++s.popups;
      }
      // The next pass must pay the new level's requirement, so R is replaced even when the level
      // did not rise.
      R = up.requirement;
    } else {
      s.toHandOut = 0;
    }
    // What is left over is the experience held, also when it is less than was held before.
    if (s.toHandOut <= 0) {
      s.toHandOut = 0;
      s.done = true;
      break;
    }
  }
  return s;
}

CountUpStep countUpStep(int32_t f, int32_t money, int32_t mySumG, double toHandOut, bool finished) {
  // Gold goes first, so finishing waits until the money reaches the sum or frame 120 has passed.
  if (f <= kGoldFrames && money != mySumG) return CountUpStep::Gold;
  if (toHandOut <= 0 && !finished) return CountUpStep::Finish;
  return CountUpStep::Wait;
}

GoldCount goldStep(double herogNumber, int32_t gold, int32_t mySumG, double p) {
  GoldCount c;
  // Adds gold / 120 per frame at p 0 and gold / 60 at p 1, so the count speeds up as the levels
  // run out.
  c.herogNumber = herogNumber + gold / (120 - 60 * p);
  c.money = std::min(mySumG, toInt(c.herogNumber));
  c.getG = toInt(double(mySumG) - c.money);
  return c;
}

int32_t moneyAfterWin(int32_t money, int32_t gold) { return toInt(double(money) + gold); }

int32_t bossRefund(int32_t BossSyu) {
  static constexpr int32_t points[25] = {3, 7, 4, 3, 3, 3, 4, 4, 4, 4, 3, 3, 5,
                                         3, 2, 2, 2, 2, 2, 4, 6, 4, 5, 4, 4};
  return BossSyu >= 0 && BossSyu <= 24 ? points[BossSyu] : 0;
}

int32_t lossPoints(int32_t used, int32_t maxPoints, bool hard) {
  const int32_t after = toInt(double(used) + (hard ? 4 : 2));
  return after >= maxPoints ? maxPoints : after;
}

int32_t pointsLeft(int32_t maxPoints, int32_t used) { return toInt(double(maxPoints) - used); }

WinClose winClose(int32_t mySumG, int32_t sumg, int32_t gold, int32_t levels, int32_t GetPlusStPt, int32_t BossSyu,
                  int32_t used, int32_t maxPoints, double requirement, double held) {
  WinClose w;
  w.money = mySumG;
  w.sumg = toInt(double(sumg) + gold);
  w.statPoints = toInt(double(levels) * (4 + double(GetPlusStPt)));
  w.refund = bossRefund(BossSyu);
  // Not limited: points left may pass the maximum, points used go below 0.
  w.used = toInt(double(used) - w.refund);
  w.left = pointsLeft(maxPoints, w.used);
  w.nextNeed = requirement - held;
  return w;
}

LossClose lossClose(int32_t used, int32_t maxPoints, bool hard, int32_t deadcount) {
  LossClose l;
  l.used = lossPoints(used, maxPoints, hard);
  l.deadcount = toInt(double(deadcount) + 1);
  return l;
}

ExitFrame exitFrame(int32_t f, double baseScale) {
  ExitFrame e;
  if (f <= 12) {
    e.tint = 1 - f / 12.0;
  } else {
    e.tint = 0;
  }
  if (f >= 13 && f <= 24) {
    e.moves = true;
    // Runs from -25 on frame 13 to 41 on frame 24, 96 in total.
    e.dy = (f - 18) * 6 + 5;
    e.scale = std::max(0.0, baseScale - 0.1 * (f - 12));
  } else if (f > 24) {
    // Equals the scale reached on frame 24, so the size does not jump.
    e.scale = std::max(0.0, baseScale - 1.2);
  } else {
    e.scale = baseScale;
  }
  e.alpha = f >= 20 ? std::max(0.0, 1 - 0.2 * (f - 19)) : 1;
  e.hidden = f >= 24;
  e.panelAlpha = f >= 22 ? std::min(1.0, (f - 21) * 0.1) : 0;
  e.message = f == 24;
  e.pose = f >= 14;
  return e;
}

RevealFrame revealFrame(int32_t f, double a, double w, double h, double d1, double d2) {
  RevealFrame r{a, w, h, 0, false};
  if (f < 35 || f > 60) return r;
  if (r.glowAlpha < 1) {
    r.glowAlpha = std::min(1.0, r.glowAlpha + 0.2 + d1 * 0.1);
    r.glowWidth = f % 2 == 0 ? 240 + toInt(d2 * 200) : 180 + toInt(d2 * 120);
  } else {
    r.glowWidth = 440;
  }
  if (f >= 40) {
    const double t = (f - 40) / 15.0;
    r.glowHeight = std::max(0.0, 106 * (1 - t * t * t));
    if (f >= 55) {
      r.glowAlpha = 0;
    } else if (f >= 50) {
      // Overrides the opacity worked out above, so this block must stay after it.
      r.glowAlpha = 0.8;
    }
    r.iconChanges = true;
    r.iconAlpha = std::min(1.0, (f - 40) / 20.0);
  }
  return r;
}

}  // namespace zen::battle
