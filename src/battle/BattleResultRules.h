#pragma once
#include <cstdint>
#include <functional>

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

// One level-up of the run: whether the level rose (the level cap holds it otherwise) and the
// requirement of the level it is on now.
struct LevelUp {
  bool raised = false;
  double requirement = 0;
};
using LevelUpFn = std::function<LevelUp()>;
// One frame's level step: at most `passes` levels, each paying the current requirement out of
// the experience held plus still to hand out (`nokori`) and out of what is still to hand out.
// A pass the cap holds still pays. Once the rest pays for no level everything is handed out:
// the run then holds `nokori`.
struct LevelStep {
  double nokori = 0, toHandOut = 0;
  int32_t levels = 0;  // levels gained this frame
  int32_t popups = 0;  // of those, gained in the frame's first five passes
  bool done = false;
};
inline constexpr int32_t kPopupPasses = 5;
LevelStep levelStep(double nokori, double toHandOut, double requirement, int64_t passes, const LevelUpFn& levelUp);

// What a frame of the count-up does after its level step: count gold (within frames 0 to
// 120, until the money is the sum), or finalise once, when everything is handed out.
enum class CountUpStep { Gold, Finish, Wait };
inline constexpr int32_t kGoldFrames = 120;
CountUpStep countUpStep(int32_t f, int32_t money, int32_t mySumG, double toHandOut, bool finished);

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
// Battle points left: the maximum less those used (more than the maximum after refunds).
int32_t pointsLeft(int32_t maxPoints, int32_t used);

// The close of a win's count-up: the money lands on the sum even when the last fraction fell
// short, the gold joins the run's total, the levels' status points, the boss's refund.
struct WinClose {
  int32_t money = 0, sumg = 0;
  int32_t statPoints = 0;
  int32_t refund = 0;
  int32_t used = 0, left = 0;  // battle points after the refund
  double nextNeed = 0;         // experience still needed for the next level
};
WinClose winClose(int32_t mySumG, int32_t sumg, int32_t gold, int32_t levels, int32_t GetPlusStPt, int32_t BossSyu,
                  int32_t used, int32_t maxPoints, double requirement, double held);
// The loss's set-up: its extra points, one more defeat.
struct LossClose {
  int32_t used = 0, deadcount = 0;
};
LossClose lossClose(int32_t used, int32_t maxPoints, bool hard, int32_t deadcount);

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
