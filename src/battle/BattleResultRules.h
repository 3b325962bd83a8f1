#pragma once
#include <cstdint>

namespace zen::battle {

// How many level-ups the count-up hands out in one frame, from the backlog L (levels still to
// gain at the current requirement), the levels gained so far and the current level.
struct Pace {
  double L = 0;
  int32_t k = 0;
  int64_t n = 1;     // passes this frame, at most 100 x level (in 64 bits: levels pass 2^31 / 100)
  double p = 0;      // share of the backlog handed out, for the gold step
};
Pace paceOf(double held, double toHandOut, double requirement, int32_t done, int32_t lv);

// One frame of the gold count: the money with its fraction after the frame.
struct GoldCount {
  double herogNumber = 0;
  int32_t money = 0;
  int32_t getG = 0;
};
GoldCount goldStep(double herogNumber, int32_t gold, int32_t mySumG, double p);
// Money after the win: money plus gold, held at the largest 32-bit value.
int32_t moneyAfterWin(int32_t money, int32_t gold);

// Battle points given back after a won area boss; 0 for any other boss number.
int32_t bossRefund(int32_t BossSyu);
// Battle points used after a lost battle (the point spent at its start already counted).
int32_t lossPoints(int32_t used, int32_t maxPoints, bool hard);

// The enemy's exit and the panel's fade-in on frame f of mode 112.
struct ExitFrame {
  double tint = 1;        // colour multiplier of the enemy and opacity of its gauges (f 0 to 12)
  bool moves = false;     // f 13 to 24: the enemy moves by dy and shrinks to `scale`
  double dy = 0, scale = 1;
  double alpha = 1;       // the enemy's opacity
  bool hidden = false;
  double panelAlpha = 0;  // from f 22
  bool message = false;   // f 24: the opening message starts typing
  bool pose = false;      // from f 14: the victory pose
};
ExitFrame exitFrame(int32_t f, double baseScale);

// The dropped item's reveal on count-up frame f (35 to 60): the glow's size and opacity and
// the icon's opacity, from the glow's opacity before the frame and three draws.
struct RevealFrame {
  double glowAlpha = 0, glowWidth = 440, glowHeight = 106, iconAlpha = 0;
  bool iconChanges = false;
};
RevealFrame revealFrame(int32_t f, double glowAlpha, double glowWidth, double glowHeight, double d1, double d2);

// The loss message: a dot on frames 15, 30, 45 and 60; the closing message on frame 61.
inline bool lossDot(int32_t f) { return f == 15 || f == 30 || f == 45 || f == 60; }
inline constexpr int32_t kLossEndFrame = 61;

// The hero's frame column: three frames of four ticks each.
inline int32_t heroColumn(int32_t counter) { return (counter % 12) / 4; }

}  // namespace zen::battle
