#include "Script.h"
#include "scripts/Info.h"
#include "scripts/LangaMail.h"

namespace zen::server {

// A new script is a file pair under scripts/ and one line here.
const std::vector<ScriptRoute>& scriptRoutes() {
  static const std::vector<ScriptRoute> routes = {
      langaMailScript(),
      infoScript(),
  };
  return routes;
}

}  // namespace zen::server
