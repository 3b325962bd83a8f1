#pragma once
#include <string>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

// The field's weather and boss-ring art: the magic ring under a boss mark (mahouzinpng, 76 px
// wide, its centre at (38, 32)) and the three fog sheets (fog1png, fog2png, fog3png).
std::vector<std::string> fogArtNames();
Image fogArt(std::string_view name);

}  // namespace zen
