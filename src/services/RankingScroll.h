#pragma once
#include <cstdint>

namespace zen {

// The leaderboard list's scrolling, one frame at a time, in window coordinates: the list's top
// rests at y 250, rows are 70 high, and the end position puts the last row's bottom at 700.
class RankingScroll {
 public:
  static constexpr double Top = 250;
  static constexpr double RowH = 70;
  static constexpr double End = 700;
  // A list this high or lower (7 rows) does not scroll.
  static constexpr double StillHeight = 490;
  static constexpr double Follow = 0.8;  // share of the finger's distance closed per frame
  static constexpr double Inertia = 0.8;  // velocity kept per frame after release

  struct State {
    double y = Top;       // the list container's y
    double velocity = 0;  // per frame
    bool hasRef = false;  // a drag reference is held
    double ref = 0;       // the pointer's y when the drag began
    double dragStart = 0;  // the container's y when the drag began
  };
  struct Result {
    bool pastEnd = false;        // pushed past the end of an incomplete list: ask for more
    int32_t wantedIndex = 0;     // the data row the top row object should show
  };

  static Result step(State& s, bool pressed, double pointerY, double listHeight, bool complete);
};

}  // namespace zen
