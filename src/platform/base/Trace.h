#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

  // While one lives, the lines its thread writes are kept in it instead: work done ahead on a
  // worker hands them to the thread that takes its result, which writes them as if the work
  // had been done there (a test's sink is never called from two threads).
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    std::vector<std::string> take() { return std::move(lines_); }

   private:
    friend class Trace;
    std::vector<std::string> lines_;
    Hold* outer_;
  };
};

}  // namespace zen
