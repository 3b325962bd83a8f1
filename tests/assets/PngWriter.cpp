/*
 * Enlarges an image by repeating each pixel scale times both ways, converts it to cairo's pixel
 * layout and writes a PNG, returning whether cairo succeeded.
 */
#include "PngWriter.h"

#include <cairo.h>

#include <vector>

namespace zen::pngout {

bool writePng(const Image& img, const std::string& path, int scale, uint32_t background) {
  const int w = img.width * scale, h = img.height * scale;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  std::vector<unsigned char> data(std::size_t(stride) * h);
  for (int y = 0; y < h; ++y) {
    auto* rowp = reinterpret_cast<uint32_t*>(data.data() + std::size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t c = img.at(x / scale, y / scale);
      const uint32_t a = c >> 24;
      // A background of 0 means none, and transparency is kept.
      if (a < 255 && background) {
        auto ch = [&](int s) {
          // Alpha 128 with channel 200 over 100 gives 38300 / 255 = 150.
          return (((c >> s) & 255) * a + ((background >> s) & 255) * (255 - a)) / 255 << s;
        };
        c = 0xFF000000u | ch(16) | ch(8) | ch(0);
      } else if (a < 255) {  // cairo wants premultiplied
        auto ch = [&](int s) { return (((c >> s) & 255) * a / 255) << s; };
        c = (a << 24) | ch(16) | ch(8) | ch(0);
      }
      rowp[x] = c;
    }
  }
  // Cairo draws on data without copying it, so the vector must outlive the surface.
  cairo_surface_t* s = cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_ARGB32, w, h, stride);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace zen::pngout
