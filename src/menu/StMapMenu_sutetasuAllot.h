#pragma once
#include <array>
#include <cstdint>

namespace zen {

// The pending allotment of the status page as plain values: free and pending points, the
// pending gain of each stat, the step counter shared by holding, ALL and HALF, and the frame
// rules of the three modes. Counts are 64-bit: a hard run holds hundreds of millions of
// points, and a pending HP gain passes 2^31 before it is stored.
struct StMapMenu_sutetasuAllot {
  // HP, ATK, DEF, AGI, LUC: what one point adds.
  static constexpr std::array<int32_t, 5> kGainPerPoint = {5, 3, 3, 2, 1};

  // Points one held step adds, from the counter before the step (c) and the free points not
  // yet pending (r). Never more than r - 1 once past the first rows, so a step never pends
  // more points than are free.
  static int64_t PtPlusTiming(int64_t c, int64_t r);
  // Where HALF stops: the pending points plus half of the unpending ones, halves upwards.
  static int64_t halfStop(int64_t freePoints, int64_t pending);

  // What the finger is on this frame (the first hit in the order stat, ALL, HALF).
  enum class Hit { None, Stat, All, Half };

  struct Frame {
    int64_t added = 0;       // points made pending this frame
    bool click = false;      // the second click sound is due
    bool allStarted = false; // ALL began this frame: the stat, ALL and HALF buttons dim
  };

  int64_t stPt = 0;   // free points
  int64_t tstPt = 0;  // pending points
  std::array<int64_t, 5> gain{};
  int64_t sutetasueefi = 0;
  bool gokuhurion = false;
  int32_t gokuhurisyu = 0;
  bool hanhurion = false;
  int32_t hanhurisyu = 0;
  int64_t hanhuristpt = 0;

  // A fresh allotment over `freePoints` (opening, OK, CANCEL).
  void reset(int64_t freePoints);
  bool allPending() const { return tstPt >= stPt; }
  // Stat, ALL and HALF buttons take touches only while some point is not pending and no ALL
  // has started.
  bool statButtonsLive() const { return !allPending() && !gokuhurion; }

  // OK: the base stats HP to LUC, the free points and the points spent in the run once the
  // pending allotment is kept. The run state keeps them as 32-bit integers, so a sum beyond
  // that range is held at its edge.
  struct Kept {
    std::array<int32_t, 5> base{};
    int32_t stPt = 0;
    int32_t tukattastpt = 0;
  };
  Kept keep(const std::array<int32_t, 5>& base, int32_t freePoints, int32_t tukattastpt) const;

  // The experience bar's fill: experience over the next level's as a real quotient (both may
  // pass the 32-bit range), 0 to 1; 0 without a next level or for a quotient that is not a
  // number.
  static double expBarFraction(double exp, double onenextexp);

  // One frame of the allotment: holding (with the finger's state), or a running ALL or HALF
  // (which ignore the finger).
  Frame frame(bool fingerDown, Hit hit, int32_t stat);

 private:
  void pend(int32_t stat, int64_t points);
  Frame holdFrame(bool fingerDown, Hit hit, int32_t stat);
  Frame allFrame();
  Frame halfFrame();
};

}  // namespace zen
