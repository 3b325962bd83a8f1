#pragma once
#include <string>
#include <vector>

#include "platform/app/GameRoot.h"

namespace zen {

struct LaunchOptions;

// The desktop program: reads the command line, then runs the game root in a window or
// headless. Returns the process exit code (0 done, 1 a failure at run time, 2 bad usage).
class App {
 public:
  static int run(int argc, char** argv, GameRootFactory factory);
  static int run(const std::vector<std::string>& args, GameRootFactory factory);

  // No window, no audio: the given number of ticks as fast as the machine allows.
  static int runHeadless(const LaunchOptions& options, GameRootFactory factory);

  // True (with the refusal told) once the save turned out to belong to another running copy.
  static bool otherCopyStopped(const LaunchOptions& options);
};

}  // namespace zen
