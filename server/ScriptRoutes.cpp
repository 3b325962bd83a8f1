#include "Script.h"
#include "scripts/Info.h"
#include "scripts/LangaMail.h"
#include "scripts/Ranking.h"

namespace zen::server {

// A new script is a file pair under scripts/ and one line here.
const std::vector<ScriptRoute>& scriptRoutes() {
  static const std::vector<ScriptRoute> routes = {
      langaMailScript(),
      infoScript(),
      rankWriteScript(0), rankWriteScript(1), rankReadScript(0, true), rankReadScript(0, false),
      rankReadScript(1, true), rankReadScript(1, false),
  };
  return routes;
}

}  // namespace zen::server
