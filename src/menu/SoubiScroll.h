#pragma once
#include <cstdint>
#include <functional>

#include "menu/SoubiListRules.h"

namespace zen::soubi {

// The hand-made scrolling of an item list, one frame at a time. The finger is followed from
// the frame it is first seen down; it presses a row only while it stays within 2 of where it
// went down, and a drag carries the rows container with a velocity that glides on after the
// finger lifts.
struct ListScroll {
  double y = 250;           // the rows container's position
  double listdv = 0;        // velocity, logical pixels a frame
  double tmousedownY = -1;  // the finger's position at the press being followed; -1 none
  double tlistSpy = 0;      // the container's position at that press
  int32_t tlisti = -1;      // the pressed row, -1 none
};

// What a frame's step did to the rows.
struct ScrollStep {
  int32_t pressOn = -1;   // this row took the pressed look
  int32_t pressOff = -1;  // this row lost it
  int32_t tapRow = -1;    // the finger lifted on this pressed row: open its dialog
};

struct ScrollFrame {
  bool fingerDown = false;
  double fingerY = 0;
  int32_t band = 100;        // the list's band; a drag moves at most 0.9 of it a frame
  double allHeight = 0;      // the whole list
  int32_t screenH = 960;     // the logical screen height
  // The full row under the finger at this frame, -1 none.
  std::function<int32_t()> rowUnderFinger;
};

// Steps 1 to 4 of a frame: follow the finger, press, drag or glide, then hold the container
// within its bounds.
ScrollStep scrollStep(ListScroll& s, const ScrollFrame& f);

// The container's bounds: no higher than 300, no lower than where the last row ends 120 above
// the bottom edge, and a list shorter than that room stays at 300.
double clampListY(double y, double allHeight, int32_t screenH);

// Rows to hide and show in the normal view (every row one band): the row that left past the
// top line at 100 and the one past the bottom edge are hidden, the two at the edges shown.
struct Culling {
  int32_t hide[2] = {-1, -1};
  int32_t show[2] = {-1, -1};
};
Culling cullRows(double y, int32_t band, int32_t listLength, int32_t screenH);

// The gold shown in the header, one frame closer to the gold held.
double goldCountDown(double shown, int32_t gold);

// The full row under a finger at (fingerX, fingerY), fingerX in the rows' own space, given where each row sits, its height and whether
// it is full; only the strip between the header and the bottom frame takes presses, so a
// row scrolled under either cannot be pressed through it.
int32_t rowAt(double fingerX, double fingerY, double containerY, const std::function<double(int32_t)>& rowY,
              const std::function<double(int32_t)>& rowH, const std::function<bool(int32_t)>& rowFull,
              int32_t rows, double pressTop, double pressBottom);

}  // namespace zen::soubi
