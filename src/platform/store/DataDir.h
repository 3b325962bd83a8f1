#pragma once
#include <string>

namespace zen {

// Where the game keeps its files: a directory set here, else the one given on the command line
// (--data-dir), else $XDG_DATA_HOME/zenfall, else ~/.local/share/zenfall.
//
// One copy of the game at a time uses a directory: the first use takes a lock on
// <dir>/zenfall.lock, held until the process ends (the kernel lets go of it however the process
// ends, so a crash leaves nothing stale behind). A directory another copy holds is not used.
class DataDir {
 public:
  enum class State { Unused, Ready, NoDirectory, NotWritable, OtherCopy };

  // The directory, created (with its parents) and locked on first use; "" when it cannot be
  // made, written or locked: the stores then live in memory only.
  static std::string path();
  // path(), telling why it failed: a one-line message for the player.
  static State claim(std::string& message);
  // What the last use of the chosen directory found.
  static State state();
  // An explicit directory replaces the default; "" goes back to the default.
  static void setOverride(const std::string& dir);
  // The default without creating anything (for messages and tests).
  static std::string defaultPath();
  // The directory path() would use, without creating or locking it.
  static std::string chosenPath();
};

}  // namespace zen
