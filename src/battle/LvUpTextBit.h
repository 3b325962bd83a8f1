#pragma once
#include <memory>

#include "platform/display/Bitmap.h"

namespace zen {

// A "LEVEL UP!" popup: its text rendered once, then only placed, faded and raised.
class LvUpTextBit : public Bitmap {
 public:
  explicit LvUpTextBit(std::shared_ptr<BitmapData> text);

  // Launches at a 32-pixel hero whose left edge is sx; takes three random draws.
  void start(int32_t sx, int32_t sy);
  void EEF();
  void end();

  int32_t count = 0;
  bool ok = false;
};

}  // namespace zen
