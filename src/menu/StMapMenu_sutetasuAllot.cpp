/*
 * Computes how pending points grow frame by frame, without touching the display or the stored
 * stats. frame picks one of three modes: a running ALL or HALF goes on by itself, otherwise
 * holdFrame follows the finger and may start one of them. The modes share the counter
 * sutetasueefi, which sets the pace and goes back to 0 when a run ends. Points are added through
 * pend, and keep works out the values to store while leaving the pending state for the caller to
 * reset.
 */
#include "menu/StMapMenu_sutetasuAllot.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

namespace {

struct PaceRow {
  int64_t margin;  // the unpending points must be above this
  int64_t minC;    // and the counter at least this
  int64_t points;
};

// The hold pace, first fitting row wins; every row's points stay below its margin.
constexpr PaceRow kPace[] = {
    {50000, 1000, 20311}, {40000, 1000, 15111}, {30000, 1000, 10011}, {25000, 1000, 5011},
    {10000, 1000, 3011},  {6000, 1000, 2051},   {3000, 1000, 1511},   {2000, 900, 1111},
    {1500, 800, 901},     {800, 700, 771},      {700, 650, 651},      {600, 600, 531},
    {500, 550, 421},      {400, 500, 351},      {340, 460, 291},      {340, 420, 251},
    {300, 380, 221},      {250, 340, 191},      {200, 300, 161},      {150, 270, 131},
    {120, 240, 101},      {90, 210, 85},        {80, 190, 74},        {70, 170, 63},
    {60, 150, 51},        {50, 130, 41},        {40, 120, 35},        {30, 110, 27},
    {30, 100, 21},        {20, 90, 17},         {20, 80, 14},         {18, 75, 13},
    {15, 70, 11},         {15, 65, 10},         {15, 60, 9},          {15, 55, 7},
    {10, 50, 6},          {8, 45, 5},           {7, 40, 4},           {5, 35, 3},
    {3, 30, 2},
};
static_assert(std::size(kPace) == 41);

// HALF's batch doubles every frame; this keeps the counter finite however long it runs.
constexpr int64_t kCounterCap = int64_t(1) << 52;

}  // namespace

// Up to counter 12 a point falls only at 0, 5, 9 and 11, so a short tap adds a single one. From 13
// the table decides, with 1 where no row fits: at c = 100 and r = 25 the row {20, 90, 17} is the
// first that fits, giving 17 and leaving 8.
int64_t StMapMenu_sutetasuAllot::PtPlusTiming(int64_t c, int64_t r) {
  if (c <= 12) return (c == 0 || c == 5 || c == 9 || c == 11) ? 1 : 0;
  for (const auto& row : kPace)
    if (r > row.margin && c >= row.minC) return row.points;
  return 1;
}

// With 10 free and 3 pending, 7 are left; half of that rounds up to 4, so HALF stops at 7 pending.
int64_t StMapMenu_sutetasuAllot::halfStop(int64_t freePoints, int64_t pending) {
  // (free + pending) / 2 + 0.5, integer part, without going through a double.
  return (freePoints + pending + 1) / 2;
}

void StMapMenu_sutetasuAllot::reset(int64_t freePoints) {
  stPt = std::max<int64_t>(freePoints, 0);
  tstPt = 0;
  gain.fill(0);
  sutetasueefi = 0;
  gokuhurion = false;
  hanhurion = false;
}

// Does not check the free points; the callers pass amounts that fit. Ten points on ATK add 30 to
// its gain.
void StMapMenu_sutetasuAllot::pend(int32_t stat, int64_t points) {
  tstPt += points;
  gain[std::size_t(stat)] += points * kGainPerPoint[std::size_t(stat)];
}

StMapMenu_sutetasuAllot::Frame StMapMenu_sutetasuAllot::frame(bool fingerDown, Hit hit, int32_t stat) {
  if (stat < 0 || stat > 4) hit = Hit::None;
  // A run is looked at before the finger, and since runs start in holdFrame alone, ALL and HALF
  // cannot be on together.
  if (gokuhurion) return allFrame();
  if (hanhurion) return halfFrame();
  return holdFrame(fingerDown, hit, stat);
}

StMapMenu_sutetasuAllot::Frame StMapMenu_sutetasuAllot::holdFrame(bool fingerDown, Hit hit, int32_t stat) {
  Frame f;
  if (!fingerDown) {
    sutetasueefi = 0;
    return f;
  }
  if (allPending()) return f;
  switch (hit) {
    case Hit::Stat: {
      // The counter is read before it goes up, so the first frame of a touch adds a point. Sliding
      // straight onto another stat keeps the pace, while a frame on no button sets it back to 0.
      const int64_t p = PtPlusTiming(sutetasueefi, stPt - tstPt);
      sutetasueefi += 1;
      pend(stat, p);
      f.added = p;
      f.click = p > 0;
      break;
    }
    case Hit::All:
      sutetasueefi = 1;
      gokuhurion = true;
      gokuhurisyu = stat;
      f.allStarted = true;
      break;
    case Hit::Half:
      sutetasueefi = 1;
      hanhurion = true;
      hanhurisyu = stat;
      hanhuristpt = halfStop(stPt, tstPt);
      break;
    case Hit::None:
      sutetasueefi = 0;
      break;
  }
  return f;
}

// The counter also rises inside the loop, so the steps per frame keep growing. The first frame
// takes two steps at counters 2 and 3 and adds nothing; the second takes three from 5 and adds one
// point.
StMapMenu_sutetasuAllot::Frame StMapMenu_sutetasuAllot::allFrame() {
  Frame f;
  sutetasueefi += 1;
  int64_t steps = 0;
  while (!allPending() && double(steps) < 1 + double(sutetasueefi) / 4) {
    const int64_t p = PtPlusTiming(sutetasueefi, stPt - tstPt);
    sutetasueefi += 1;
    pend(gokuhurisyu, p);
    f.added += p;
    f.click = f.click || p > 0;
    ++steps;
  }
  if (allPending()) {
    sutetasueefi = 0;
    gokuhurion = false;
  }
  return f;
}

StMapMenu_sutetasuAllot::Frame StMapMenu_sutetasuAllot::halfFrame() {
  Frame f;
  // From the starting 1 the counter goes 4, 10, 22, 46. With 100 free and none pending the stop is
  // 50, and the batches are 5, 11, 23 and a last one cut to 11.
  sutetasueefi = std::min(sutetasueefi * 2 + 2, kCounterCap);
  // Points go one at a time up to 1 + counter, stopping at the stop point or the free
  // points; added here as one batch of the same size.
  const int64_t room = std::min(stPt, std::max(hanhuristpt, tstPt + 1)) - tstPt;
  const int64_t batch = std::max<int64_t>(0, std::min(1 + sutetasueefi, room));
  pend(hanhurisyu, batch);
  f.added = batch;
  if (allPending() || tstPt >= hanhuristpt) {
    sutetasueefi = 0;
    hanhurion = false;
  }
  f.click = true;
  return f;
}

// The sums are made in double, so adding a large gain cannot overflow a 32-bit integer before
// toInt brings it back into range.
StMapMenu_sutetasuAllot::Kept StMapMenu_sutetasuAllot::keep(const std::array<int32_t, 5>& base, int32_t freePoints,
                                                             int32_t tukattastpt) const {
  Kept k;
  for (std::size_t i = 0; i < 5; ++i) k.base[i] = toInt(double(base[i]) + double(gain[i]));
  k.stPt = toInt(double(freePoints) - double(tstPt));
  k.tukattastpt = toInt(double(tukattastpt) + double(tstPt));
  return k;
}

double StMapMenu_sutetasuAllot::expBarFraction(double exp, double onenextexp) {
  const double f = onenextexp > 0 ? exp / onenextexp : 0;
  // NaN would pass through clamp unchanged, hence the isfinite test first. 50 of 200 gives 0.25,
  // and 250 of 200 is held at 1.
  return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

}  // namespace zen
