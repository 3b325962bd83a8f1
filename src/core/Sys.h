#pragma once
#include <cstdint>
#include <string>

namespace zen {

// Facts about the system the game runs on and the game server's address.
class Sys {
 public:
  // Base address of the game server's scripts: the host is a setting, the path fixed.
  static std::string rankPHP();
  static void setServerHost(const std::string& schemeAndHost);
  static std::string serverHost();

  // The major iOS version, -1 on other systems.
  static int32_t getiOSVersion();
  static int32_t iOSVersionOf(const std::string& osName);
};

}  // namespace zen
