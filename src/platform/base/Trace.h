#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace zen {

// The debug trace: developer errors and notes go here, never to the player. Lines are kept
// exactly as the game writes them (stderr on the desktop; a capture in tests).
class Trace {
 public:
  static void line(std::string_view text);
  // Tests: receive every line instead of stderr (empty function restores stderr).
  static void setSink(std::function<void(const std::string&)> sink);
  // Whether lines without a sink reach stderr (on unless the program turns it off: the game
  // is quiet unless asked with --verbose or ZENFALL_TRACE=1).
  static void setEcho(bool on);
};

}  // namespace zen
