#pragma once
#include <string>

#include "platform/base/Image.h"

namespace zen::pngout {
// Writes an Image to a PNG file (scaled up by a whole factor, no smoothing) so it can be looked at.
bool writePng(const Image& img, const std::string& path, int scale = 1, uint32_t background = 0);
}  // namespace zen::pngout
