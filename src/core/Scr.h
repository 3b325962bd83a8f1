#pragma once
#include <cstdint>

namespace zen {

// Screen metrics, fixed by the first construction: how the 640-wide logical screen sits on
// the device's screen.
class Scr {
 public:
  Scr();

  static int32_t FullW, FullH;
  static double contentScale;  // logical screen to the whole screen (letterbox bars)
  static double ContentScale;  // logical screen to the visible area (Content's scale)
  static int32_t ContentW, ContentH;
  static int32_t ContentX, ContentY;
  static constexpr int32_t AppW = 640;
  static int32_t AppH;
  static constexpr int32_t ConstW = 640;
  static int32_t ConstH;

  static bool built();
  static void resetForTest();
};

}  // namespace zen
