#pragma once
#include <string>
#include <vector>

#include "platform/web/WebEngineApi.h"

namespace zen {

// Finds the web engine module and its host program. Where either is missing (a build
// without the engine, a broken install) every web view is the null view.
class WebEngineModule {
 public:
  // The module's file, empty where there is none: ZENFALL_WEB_MODULE names it instead of the
  // places beside the program.
  static std::string path();
  // The engine's host program (which loads the module in a process of its own), found the way
  // the module is; empty where there is none.
  static std::string hostPath();
  // Loads the module at path (the host does); nullptr (with a trace line) when it is missing,
  // is not the engine module or speaks another version of the table.
  static const ZenWebEngineApi* load(const std::string& path);
  // Where a program at exePath looks for the module (or another of its files), in order:
  // beside the program (a build folder), then where the install puts it.
  static std::vector<std::string> candidates(const std::string& exePath, const char* fileName = kFileName);
  static constexpr const char* kFileName = "zenfall-web.so";
  static constexpr const char* kHostFileName = "zenfall-web-host";
  // Unless the developer trace is asked for, keeps the engine's accessibility bridge off: its
  // views are drawn into the game's own picture, where no assistive tool reaches them, and a
  // machine without an accessibility bus would get its warnings on standard error. The engine
  // reads this from the environment, so it is set before any thread runs (an address already
  // set by the user is kept).
  static void prepareEnvironment(bool trace);
};

}  // namespace zen
