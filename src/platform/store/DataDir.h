#pragma once
#include <string>

namespace zen {

// Where the game keeps its files: a directory set here, else the one given on the command line
// (--data-dir), else $XDG_DATA_HOME/zenfall, else ~/.local/share/zenfall.
class DataDir {
 public:
  // The directory, created (with its parents) on first use; "" when none can be made.
  static std::string path();
  // An explicit directory replaces the default; "" goes back to the default.
  static void setOverride(const std::string& dir);
  // The default without creating anything (for messages and tests).
  static std::string defaultPath();
};

}  // namespace zen
