#pragma once
#include "platform/base/Image.h"

namespace zen {

// The icon of an item not found yet: a question mark on a dim tile, 48 x 48 like the item
// icons (a 24-pixel cell shown twice as large).
Image makeHatenaIcon();

}  // namespace zen
