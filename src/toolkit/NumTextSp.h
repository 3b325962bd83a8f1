#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zen {

// A number sprite: one bitmap holder per decimal place, element 0 the ones place. The
// number is right-aligned on the origin; users pool these and set `ok` while one shows.
class NumTextSp : public Sprite {
 public:
  explicit NumTextSp(int32_t keta);

  bool ok = false;
  std::vector<std::shared_ptr<Bitmap>> KetaBitV;
};

}  // namespace zen
