/*
 * Checks the text form of recorded pointer input: one event per line, as a frame number, a kind
 * and two coordinates. Scripts go through parse, and eventsAt then gives back the events of one
 * frame in file order, however the frames were mixed in the script. A parse either replaces the
 * whole list or, on an error, leaves the old one alone.
 */
#include <gtest/gtest.h>

#include "platform/app/InputReplay.h"

using namespace zen;
using Kind = InputReplay::Kind;

TEST(InputReplay, ParsesEventsAndGroupsThemByFrame) {
  InputReplay r;
  std::string err;
  // Comments, blank lines, leading or repeated spaces and a carriage return are all accepted, and
  // frames need not ascend: frame 2 comes last.
  ASSERT_TRUE(r.parse("# drag across the button\n"
                      "3 down 100 200\r\n"
                      "\n"
                      "  4 move 110.5   201\n"
                      "4 move -5 1e3\n"
                      "9 up 120 205\n"
                      "2 down 0 0\n",
                      err))
      << err;
  ASSERT_EQ(r.events().size(), 5u);
  EXPECT_EQ(r.eventsAt(3), (std::vector<InputReplay::PointerEvent>{{3, Kind::Down, 100, 200}}));
  // Coordinates may be negative, fractional or in exponent form, so 1e3 reads as 1000.
  EXPECT_EQ(r.eventsAt(4), (std::vector<InputReplay::PointerEvent>{{4, Kind::Move, 110.5, 201},
                                                                    {4, Kind::Move, -5, 1000}}));
  EXPECT_EQ(r.eventsAt(2).size(), 1u);
  EXPECT_TRUE(r.eventsAt(5).empty());
}

TEST(InputReplay, MalformedLinesAreRejectedWithTheirNumber) {
  const char* bad[] = {"1 press 3 4", "1 down 3", "1 down 3 4 5", "-1 down 3 4", "x down 3 4",
                       "1 down 3 nan", "1 DOWN 3 4", "1.5 up 3 4"};
  for (const char* line : bad) {
    InputReplay r;
    std::string err;
    // Leaves one event in place, so that the count checked below shows whether the failed parse
    // touched it.
    ASSERT_TRUE(r.parse("0 down 1 1\n", err));
    EXPECT_FALSE(r.parse(std::string("0 up 1 1\n") + line + "\n", err)) << line;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    EXPECT_EQ(r.events().size(), 1u) << "a failed parse keeps the earlier events";
  }
  InputReplay r;
  std::string err;
  EXPECT_FALSE(r.load("/nonexistent/replay.txt", err));
  EXPECT_NE(err.find("/nonexistent/replay.txt"), std::string::npos);
}

// Frames interleaved in the file come back per frame in file order, through the frame index;
// a second script replaces the first, index and all.
TEST(InputReplay, InterleavedFramesKeepFileOrderWithinAFrame) {
  InputReplay r;
  std::string err;
  ASSERT_TRUE(r.parse("5 down 1 1\n3 down 2 2\n5 move 3 3\n0 up 9 9\n3 up 4 4\n5 up 5 5\n", err)) << err;
  EXPECT_EQ(r.eventsAt(5), (std::vector<InputReplay::PointerEvent>{
                               {5, Kind::Down, 1, 1}, {5, Kind::Move, 3, 3}, {5, Kind::Up, 5, 5}}));
  EXPECT_EQ(r.eventsAt(3), (std::vector<InputReplay::PointerEvent>{{3, Kind::Down, 2, 2}, {3, Kind::Up, 4, 4}}));
  EXPECT_EQ(r.eventsAt(0).size(), 1u);
  // Frames before, between and after the recorded ones, up to the largest int, give an empty
  // result.
  for (int f : {-1, 1, 2, 4, 6, 2147483647}) EXPECT_TRUE(r.eventsAt(f).empty()) << f;
  ASSERT_TRUE(r.parse("2 down 7 7\n", err));
  EXPECT_TRUE(r.eventsAt(5).empty());
  EXPECT_EQ(r.eventsAt(2), (std::vector<InputReplay::PointerEvent>{{2, Kind::Down, 7, 7}}));
}
