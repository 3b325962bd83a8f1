#include "platform/store/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/app/LaunchOptions.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {
std::string& overrideDir() {
  static std::string d;
  return d;
}
}  // namespace

std::string DataDir::defaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/zenfall";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/zenfall";
  return "";
}

std::string DataDir::path() {
  std::string dir = overrideDir();
  if (dir.empty()) dir = LaunchOptions::current().dataDir;
  if (dir.empty()) dir = defaultPath();
  if (dir.empty()) {
    Trace::line("save: no data directory (neither XDG_DATA_HOME nor HOME is set)");
    return "";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Trace::line("save: cannot create data directory " + dir + ": " + ec.message());
    return "";
  }
  return dir;
}

void DataDir::setOverride(const std::string& dir) { overrideDir() = dir; }

}  // namespace zen
