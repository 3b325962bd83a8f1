/*
 * Holds the server host that script addresses are built on, and reads the iOS version out of the
 * system name. host() returns a reference to one static string, so setServerHost changes what
 * later rankPHP calls give.
 */
#include "core/Sys.h"

#include <cstdlib>

#include "platform/Services.h"

namespace zen {
namespace {
std::string& host() {
  // The server is a setting: ZENFALL_SERVER in the environment, else the local game server.
  static std::string h = [] {
    const char* env = std::getenv("ZENFALL_SERVER");
    return std::string(env && *env ? env : "http://127.0.0.1:8135");
  }();
  return h;
}
}  // namespace

std::string Sys::rankPHP() { return host() + "/app_game/zenfall/var135/"; }
void Sys::setServerHost(const std::string& h) { host() = h; }
std::string Sys::serverHost() { return host(); }

int32_t Sys::getiOSVersion() { return iOSVersionOf(Services::device().osName()); }

// "iPhone OS 9.3.5" loses its tag and leading space, is cut at the first dot and gives 9.
int32_t Sys::iOSVersionOf(const std::string& osName) {
  if (osName.find("iPhone") == std::string::npos) return -1;
  std::string s = osName;
  const std::string tag = "iPhone OS";
  if (auto p = s.find(tag); p != std::string::npos) s.erase(p, tag.size());
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  if (auto sp = s.find(' '); sp != std::string::npos) s.erase(sp);
  std::string first = s.substr(0, s.find('.'));
  if (first.empty()) return -1;
  return std::atoi(first.c_str());
}

}  // namespace zen
