#pragma once
#include <string>
#include <vector>

#include "platform/web/WebEngineApi.h"

namespace zen {

// Finds and loads the web engine module, once a process, on the first real web view. Where
// it is missing (a build without the engine, a broken install) every web view is the null
// view.
class WebEngineModule {
 public:
  // The loaded engine, or nullptr. ZENFALL_WEB_MODULE names the module's file instead of the
  // places beside the program.
  static const ZenWebEngineApi* engine();
  // Loads the module at path; nullptr (with a trace line) when it is missing, is not the
  // engine module or speaks another version of the table.
  static const ZenWebEngineApi* load(const std::string& path);
  // Where a program at exePath looks for it, in order: beside the program (a build folder),
  // then where the install puts it.
  static std::vector<std::string> candidates(const std::string& exePath);
  static constexpr const char* kFileName = "zenfall-web.so";
  // Unless the developer trace is asked for, keeps the engine's accessibility bridge off: its
  // views are drawn into the game's own picture, where no assistive tool reaches them, and a
  // machine without an accessibility bus would get its warnings on standard error. The engine
  // reads this from the environment, so it is set before any thread runs (an address already
  // set by the user is kept).
  static void prepareEnvironment(bool trace);
};

}  // namespace zen
