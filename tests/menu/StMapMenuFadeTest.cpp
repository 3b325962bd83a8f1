// The field menu's fades frame by frame.
#include <gtest/gtest.h>

#include <tuple>

#include "menu/StMapMenuFade.h"

namespace zen {
namespace {

TEST(StMapMenuFade, InOnTheThirdFrameOutOnTheFourth) {
  struct Case {
    int32_t frames;
    double in, out;
    bool inDone, outDone;
  } cases[] = {
      {0, 0.25, 0.75, false, false},   // the fade's first value, set when it starts
      {1, 0.5, 0.75 - 0.2, false, false},  // one step each way
      {2, 0.75, 0.75 - 0.4, false, false},
      {3, 1, 0.75 - 0.2 * 3, true, false},  // opaque on the third frame, still showing going out
      {4, 1, 0, true, true},           // the overlay leaves on the fourth (0.75 - 0.8 held at 0)
      {40, 1, 0, true, true},          // long past: held
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::make_tuple(StMapMenuFade::inAlpha(c.frames), StMapMenuFade::outAlpha(c.frames),
                              StMapMenuFade::inDone(c.frames), StMapMenuFade::outDone(c.frames)),
              std::make_tuple(c.in, c.out, c.inDone, c.outDone))
        << c.frames;
}

}  // namespace
}  // namespace zen
