#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zen {

// How the program was started: parsed once from the command line in main and readable by
// every part of the platform layer (the save store's folder, the device language, the
// screen size that device facts report).
struct LaunchOptions {
  struct Screenshot {
    int frame = 0;
    std::string path;
  };

  bool headless = false;
  bool verbose = false;              // the developer trace goes to stderr
  int frames = -1;                   // ticks to run before quitting; -1: until closed
  std::optional<uint64_t> seed;      // seeds zen::Random
  std::optional<double> clockMs;     // fixes zen::Clock, stepped one tick per frame
  std::string inputFile;             // pointer events to replay
  std::vector<Screenshot> screenshots;
  int screenWidth = 640;             // the screen the device facts report
  int screenHeight = 960;
  bool screenSizeGiven = false;
  std::string dataDir;               // empty: the platform's default
  std::string lang;                  // empty: the system's language; else a game language code

  // The options of this run (set by main after parsing).
  static LaunchOptions& current();
};

// The outcome of reading the command line: either run with the options, or exit at once
// with the code and the texts to print (help, version, or a usage error).
struct LaunchParse {
  bool run = false;
  int exitCode = 0;
  std::string out;   // for stdout
  std::string err;   // for stderr
  LaunchOptions options;
};

// Arguments without the program name, in the GNU manner: "--flag value", "--flag=value",
// any unambiguous prefix of a long option, -h for --help, and "--" ending the options. A
// usage error is one line and a pointer to --help, with exit code 2.
LaunchParse parseLaunchOptions(const std::vector<std::string>& args);

std::string launchUsage();
std::string launchVersion();

// The line printed after every usage error.
inline constexpr const char* kTryHelp = "Try 'zenfall --help' for more information.";

}  // namespace zen
