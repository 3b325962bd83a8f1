// System facts: the iOS version, the platform code and the game server's base address.
#include "core/Sys.h"

#include <gtest/gtest.h>

#include "core/Zenfall.h"
#include "platform/Services.h"

using namespace zen;

// The version is the piece between the system name and the first point, so 10.2 gives 10 and a
// bare 8 gives 8. A piece that is not a number gives 0; an empty one, or another system, gives -1.
TEST(SysTest, IosVersionIsTheMajorNumberOfTheSystemName) {
  struct Case {
    const char* os;
    int32_t version;
  } cases[] = {
      {"iPhone OS 7.0.4 iPhone5,2", 7},
      {"iPhone OS 6.1.3 iPod4,1", 6},
      {"iPhone OS 10.2", 10},
      {"iPhone OS 8", 8},
      {"iPhone OS beta.1", 0},  // a first piece that is not a number
      {"iPhone OS .1", -1},     // nothing before the first point
      {"iPhone OS ", -1},       // nothing left of the version
      {"iPhone OS", -1},
      {"Windows 7", -1},
      {"Mac OS 10.9.2", -1},
      {"Linux 3.4.0-perf", -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Sys::iOSVersionOf(c.os), c.version) << '"' << c.os << '"';

  DeviceFacts f;
  f.osName = "iPhone OS 7.0.4 iPhone5,2";
  Services::setDevice(std::make_shared<DeviceInfo>(f));
  EXPECT_EQ(Sys::getiOSVersion(), 7);
  // Changed in place on the installed device: the second answer must follow, so the version may
  // not be remembered between calls.
  Services::device().mutableFacts().osName = "Linux 6.1.0-13-amd64";
  EXPECT_EQ(Sys::getiOSVersion(), -1);
  Services::reset();
}

// Only iPhone and Windows names have codes of their own here; the others, even an empty name, give
// 1.
TEST(SysTest, PlatformCodeBySystemName) {
  struct Case {
    const char* os;
    int32_t code;
  } cases[] = {
      {"iPhone OS 7.0.4 iPhone5,2", 0}, {"Windows 7", 2},       {"Windows XP 64", 2},
      {"Mac OS 10.9.2", 1},             {"Linux 3.4.0-perf", 1}, {"Linux 6.1.0-13-amd64", 1},
      {"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Zenfall::platformCode(c.os), c.code) << '"' << c.os << '"';
}

TEST(SysTest, ServerPathIsFixedUnderTheHostSetting) {
  // The host is a process-wide setting, so it is saved here and put back below for later tests.
  const std::string before = Sys::serverHost();
  Sys::setServerHost("https://games.example");
  EXPECT_EQ(Sys::rankPHP(), "https://games.example/app_game/zenfall/var135/");
  Sys::setServerHost(before);
  EXPECT_EQ(Sys::rankPHP(), before + "/app_game/zenfall/var135/");
}
