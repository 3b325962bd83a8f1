/*
 * Checks what the desktop build reports about its machine and how DeviceInfo passes on activation
 * changes. DesktopDevice::probe gathers the facts from the environment and its arguments, and
 * DeviceInfo is then built from them. The language comes from a given override or else from the
 * locale variables, so one test rewrites those for its whole process.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zen {
namespace {

TEST(DesktopDevice, LocalesMapToTheGamesLanguageCodes) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // The encoding and any @ suffix are cut off first. Known languages then map to a short code,
  // others such as fr_FR keep their region, and C, POSIX or an empty locale give xu.
  const Case cases[] = {
      {"ja_JP.UTF-8", "ja"}, {"en_US.UTF-8", "en"}, {"en_GB", "en"},   {"zh_TW.UTF-8", "zh-TW"},
      {"zh_HK", "zh-TW"},    {"zh_CN.GB2312", "zh-CN"}, {"zh_SG", "zh-CN"}, {"ko_KR.UTF-8", "ko"},
      {"es_MX", "es"},       {"id_ID.UTF-8", "id"}, {"ja", "ja"},       {"fr_FR.UTF-8@euro", "fr_FR"},
      {"pt_BR", "pt_BR"},    {"de", "de"},          {"zh", "zh-CN"},    {"C", "xu"},
      {"POSIX", "xu"},       {"C.UTF-8", "xu"},     {"", "xu"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopDevice::languageFromLocale(c.locale), c.code) << c.locale;
}

TEST(DesktopDevice, EnvironmentOrderAndOverride) {
  setenv("LANG", "ko_KR.UTF-8", 1);
  setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  // An empty LC_ALL counts as unset, so LC_MESSAGES decides; once LC_ALL has a value it wins over
  // both others.
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(DesktopDevice::probe().languageCode, "ja");
  setenv("LC_ALL", "zh_HK.UTF-8", 1);
  EXPECT_EQ(DesktopDevice::probe().languageCode, "zh-TW");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(DesktopDevice::probe().languageCode, "ko");
  EXPECT_EQ(DesktopDevice::probe("es").languageCode, "es");
}

TEST(DesktopDevice, DesktopLinuxIsNeverAPhone) {
  DeviceFacts f = DesktopDevice::probe("", 800, 1280);
  EXPECT_EQ(f.platform, PlatformKind::DesktopLinux);
  // The system's own name, which does contain "Linux" here.
  EXPECT_NE(f.osName.find("Linux"), std::string::npos);
  EXPECT_EQ(f.screenWidth, 800);
  EXPECT_EQ(f.screenHeight, 1280);
  EXPECT_EQ(f.visibleBounds, (ScreenRect{0, 0, 800, 1280}));
  EXPECT_EQ(f.appVersion, "1.3.5");
  // A size that is not positive falls back to the default, here a height of 960.
  EXPECT_EQ(DesktopDevice::probe("", 0, -3).screenHeight, 960);
}

TEST(DeviceInfo, ActivationIsToldOncePerChange) {
  DeviceInfo d(DesktopDevice::probe());
  std::vector<bool> seen;
  // Declared ahead because the first listener captures it by reference and needs the id that is
  // only assigned after the next registration.
  DeviceInfo::ListenerId second = 0;
  d.addActivationListener([&](bool a) {
    seen.push_back(a);
    // This happens during the first notification, before the second listener's turn, so that
    // listener must not be called even once.
    d.removeActivationListener(second);  // removing another listener mid-call is safe
  });
  second = d.addActivationListener([&](bool) { ADD_FAILURE() << "removed listener called"; });
  d.setActive(true);  // already active
  d.setActive(false);
  d.setActive(false);
  d.setActive(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zen
