#pragma once
#include <cstdint>
#include <string>

namespace zen {

// The logical screen: always 640 wide; 960 high, or 1080 on screens at least 1.6875 times
// as tall as they are wide. Fixed at first use for the life of the app.
class Const {
 public:
  static constexpr int32_t AppW = 640;
  static int32_t AppH();
  // Extra height of the tall layout: 0 or 120.
  static int32_t PGamenH();
  static int32_t GamenH01();                       // 0 for 960, 1 for 1080
  static int32_t Gamen2Get(int32_t y1, int32_t y2);  // y1 for 960, y2 for 1080
  static double GN2Get(double y1, double y2);

  // The version string of the build ("1.3.5") and its digits as one number (135).
  static std::string getAppVar();
  static int32_t getAppVarInt();

  // The height rule: what AppH becomes for this system name and screen resolution.
  static int32_t heightFor(const std::string& osName, double rx, double ry);
  // Where AppH comes from at first use; start-up sets it from the device facts.
  static void setScreen(const std::string& osName, double rx, double ry);
  // Tests: fix the height directly (960 or 1080).
  static void setAppHForTest(int32_t h);
  // Tests: forget the height, so the next use takes it from setScreen() again.
  static void resetForTest();
};

}  // namespace zen
