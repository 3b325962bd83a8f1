#include "platform/display/BitmapData.h"

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Renderer.h"

namespace zen {

using pixelops::premultiply;
using pixelops::unpremultiply;

namespace {

// premultiply with its two commonest cases done here: most pixels of the game's art are wholly
// opaque or wholly clear, and a call for each costs a large picture milliseconds.
inline uint32_t premultiplied(uint32_t argb) {
  // A clear pixel loses its colour: 0x00FF0000 is stored as 0, while 0x80FF0000 goes through
  // premultiply.
  const uint32_t a = argb >> 24;
  return a == 0xFF ? argb : a == 0 ? 0 : premultiply(argb);
}

// Bitmaps may be made on a worker thread and handed over (a block's picture).
uint64_t nextVersion() {
  // The first number given out is 1, which leaves 0 to a bitmap not yet stamped. The atomic
  // increment keeps two threads from getting the same one.
  static std::atomic<uint64_t> v{0};
  return ++v;
}

// Integer rectangle of r clipped to (0, 0, w, h); x1 <= x0 when empty.
struct IRect {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The far edge is floored after the addition, not the width by itself: x 1.6 with width 0.5 ends
// at 2.1 and covers column 1, while x 1.2 with the same width ends at 1.7 and covers nothing.
IRect clipRect(const Rect& r, int w, int h) {
  auto lo = [](double v) { return toInt(std::floor(v)); };
  IRect i{lo(r.x), lo(r.y), lo(r.x + r.width), lo(r.y + r.height)};
  // A NaN size has no far edge to clip, so it counts as empty.
  if (std::isnan(r.width) || std::isnan(r.height)) return {0, 0, 0, 0};
  i.x0 = std::max(i.x0, 0);
  i.y0 = std::max(i.y0, 0);
  i.x1 = std::min(i.x1, w);
  i.y1 = std::min(i.y1, h);
  return i;
}

// One pixel of underlay: premultiplied p over the opaque q, channel by channel
// p + q * (255 - a) / 255, rounded as the compositor rounds, and opaque.
inline uint32_t underlaid(uint32_t p, uint32_t q) {
  const uint32_t a = p >> 24;
  if (a == 0xFF) return p;
  if (p == 0) return q | 0xFF000000u;
  const uint32_t ia = 255 - a;
  uint32_t out = 0xFF000000u;
  for (int sh = 0; sh <= 16; sh += 8) {
    const uint32_t t = ((q >> sh) & 0xFF) * ia + 0x80;
    out |= std::min<uint32_t>(((p >> sh) & 0xFF) + (((t >> 8) + t) >> 8), 255) << sh;
  }
  return out;
}

// A row of underlay. A block's overlay is 2.5 million pixels, laid under at every load: four
// at a time, where the rounded division is the same sum for every channel and the clear and
// the solid pixels need no case of their own (a clear one gets q * 255 / 255, a solid one
// p + 0), and the saturating pack is the clamp to 255; four clear or four solid are only
// the quickest cases.
void underlayRow(uint32_t* d, const uint32_t* b, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
  const __m128i full = _mm_set1_epi32(255), half = _mm_set1_epi16(0x80);
  auto divided = [&](__m128i t) {  // (t + 0x80 + ((t + 0x80) >> 8)) >> 8 in 16-bit lanes
    t = _mm_add_epi16(t, half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; x + 4 <= n; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, opaque), opaque)) == 0xFFFF) continue;
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    // Most of an overlay is clear: the picture as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, zero)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(q, opaque));
      continue;
    }
    const __m128i ia = _mm_sub_epi32(full, _mm_srli_epi32(p, 24));
    const __m128i ia2 = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));  // in both 16-bit halves
    const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(p, zero),
                                     divided(_mm_mullo_epi16(_mm_unpacklo_epi8(q, zero), _mm_unpacklo_epi32(ia2, ia2))));
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(p, zero),
                                     divided(_mm_mullo_epi16(_mm_unpackhi_epi8(q, zero), _mm_unpackhi_epi32(ia2, ia2))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
#endif
  for (; x < n; ++x) d[x] = underlaid(d[x], b[x]);
}

}  // namespace

void BitmapData::makeCleared() {
  surface_ = cairo_image_surface_create(transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                        std::max(width_, 1), std::max(height_, 1));
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
  }
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
  makeCleared();
  if (!surface_) return;
  // A new image surface is all zeros in its colour and alpha channels: a fill that stores
  // zeros (clear, or opaque black, whose unused top byte every read forces to 0xFF) would
  // only write every page a second time.
  const uint32_t stored = transparent_ ? premultiply(fillColor) : (fillColor & 0xFFFFFFu);
  if (stored != 0) fillRect(rect(), fillColor);
  version_ = nextVersion();
}

BitmapData::BitmapData(Unwritten, int width, int height, bool transparent)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
  const cairo_format_t format = transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  const int stride = cairo_format_stride_for_width(format, width_);
  void* pixels = stride > 0 && height_ > 0 ? std::malloc(std::size_t(stride) * std::size_t(height_)) : nullptr;
  if (pixels) {
    surface_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width_, height_, stride);
    static cairo_user_data_key_t ownedPixels;
    if (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(surface_, &ownedPixels, pixels, std::free) == CAIRO_STATUS_SUCCESS) {
      version_ = nextVersion();
      return;
    }
    cairo_surface_destroy(surface_);
    std::free(pixels);
  }
  // Nothing to leave unwritten (an empty bitmap), or no memory for it: a cleared one.
  makeCleared();
  if (surface_) version_ = nextVersion();
}

namespace {

// The pixels of a see-through image in a bitmap's form (premultiplied, or over black for an
// opaque bitmap), made once and read by every bitmap made of that image while any of them
// still reads them: the field menu's four plates, say, are one picture drawn four times.
struct ConvertedPixels {
  std::shared_ptr<const Image> image;  // so that no other image takes its address meanwhile
  std::shared_ptr<BitmapData> pixels;  // never written: every bitmap over it copies first
};
struct ConvertedCache {
  std::mutex mutex;  // sharing may be called from any thread
  std::map<std::pair<const Image*, bool>, std::weak_ptr<const ConvertedPixels>> byImage;
};
ConvertedCache& convertedCache() {
  static ConvertedCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::sharing(std::shared_ptr<const Image> image, bool transparent) {
  if (!image) return nullptr;
  const bool opaque = image->width > 0 && image->height > 0 &&
                      image->pixels.size() == std::size_t(image->width) * std::size_t(image->height) &&
                      std::all_of(image->pixels.begin(), image->pixels.end(),
                                  [](uint32_t p) { return (p >> 24) == 0xFF; });
  if (!opaque) {
    ConvertedCache& cache = convertedCache();
    const std::pair<const Image*, bool> key{image.get(), transparent};
    std::shared_ptr<const ConvertedPixels> held;
    {
      std::lock_guard lock(cache.mutex);
      if (auto it = cache.byImage.find(key); it != cache.byImage.end()) held = it->second.lock();
    }
    if (!held || held->image != image) {
      // Converted outside the lock: a large picture takes a while, and other images need not
      // wait for it.
      auto made = std::make_shared<ConvertedPixels>();
      made->image = image;
      made->pixels = fromImage(*image, transparent);
      std::lock_guard lock(cache.mutex);
      std::erase_if(cache.byImage, [](const auto& e) { return e.second.expired(); });
      auto& slot = cache.byImage[key];
      if (auto other = slot.lock(); other && other->image == image) {
        held = std::move(other);
      } else {
        held = made;
        slot = made;
      }
    }
    const BitmapData& from = *held->pixels;
    if (!from.surface_) return fromImage(*image, transparent);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(from.surface_), cairo_image_surface_get_format(from.surface_), from.width_,
        from.height_, cairo_image_surface_get_stride(from.surface_));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return fromImage(*image, transparent);
    }
    return lentOver(surface, transparent, std::move(held));
  }
  const cairo_format_t format = transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  if (cairo_format_stride_for_width(format, image->width) != image->width * 4) return fromImage(*image, transparent);
  // Cairo only reads these pixels: every write goes through own() first.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image->pixels.data()));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels, format, image->width, image->height, image->width * 4);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return fromImage(*image, transparent);
  }
  return lentOver(surface, transparent, std::move(image));
}

std::shared_ptr<BitmapData> BitmapData::view(const BitmapData& source, int x, int y, int width, int height,
                                             bool transparent) {
  const bool inside = source.surface_ && width > 0 && height > 0 && x >= 0 && y >= 0 &&
                      x <= source.width_ - width && y <= source.height_ - height;
  cairo_surface_t* surface = nullptr;
  if (inside && (source.transparent_ || !transparent)) {
    cairo_surface_flush(source.surface_);
    const int stride = cairo_image_surface_get_stride(source.surface_);
    unsigned char* at = cairo_image_surface_get_data(source.surface_) + std::size_t(y) * stride + std::size_t(x) * 4;
    surface = cairo_image_surface_create_for_data(at, transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width,
                                                  height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      surface = nullptr;
    }
  }
  if (!surface) {
    auto own = std::make_shared<BitmapData>(width, height, transparent, transparent ? 0 : 0xFF000000u);
    own->draw(source, Matrix{1, 0, 0, 1, -double(x), -double(y)});
    return own;
  }
  // The view holds the source's surface, and whatever that one reads in turn.
  auto bd = lentOver(surface, transparent,
                     std::shared_ptr<const void>(cairo_surface_reference(source.surface_),
                                                 [inner = source.lent_](const void* s) {
                                                   cairo_surface_destroy(
                                                       static_cast<cairo_surface_t*>(const_cast<void*>(s)));
                                                 }));
  std::erase_if(source.lendings_, [](const Lending& l) { return l.by.expired(); });
  source.lendings_.push_back({x, y, x + width, y + height, bd->lent_});
  return bd;
}

std::shared_ptr<BitmapData> BitmapData::lentOver(cairo_surface_t* surface, bool transparent,
                                                 std::shared_ptr<const void> keeps) {
  std::shared_ptr<BitmapData> bd(new BitmapData(Lent{}, transparent));
  bd->width_ = cairo_image_surface_get_width(surface);
  bd->height_ = cairo_image_surface_get_height(surface);
  bd->surface_ = surface;
  bd->lent_ = std::move(keeps);
  bd->version_ = nextVersion();
  return bd;
}

bool BitmapData::viewed() const {
  std::erase_if(lendings_, [](const Lending& l) { return l.by.expired(); });
  return !lendings_.empty();
}

// May replace surface_, so it has to run before a writer takes a row pointer. Called without a
// rectangle, it counts a view anywhere on the bitmap as a reader.
void BitmapData::own(int x0, int y0, int x1, int y1) {
  if (!surface_) return;
  // Views of this bitmap hold its surface: when one still reads what changes, it keeps the
  // old pixels and this bitmap takes a copy.
  bool read = false;
  if (!lendings_.empty()) {
    std::erase_if(lendings_, [](const Lending& l) { return l.by.expired(); });
    // The rectangles are half open: a view of columns 0 to 9 has x1 = 10 and does not meet a
    // change that starts at column 10.
    read = std::any_of(lendings_.begin(), lendings_.end(),
                       [&](const Lending& l) { return l.x0 < x1 && x0 < l.x1 && l.y0 < y1 && y0 < l.y1; });
  }
  if (!lent_ && !read) return;
  const cairo_format_t format = cairo_image_surface_get_format(surface_);
  cairo_surface_t* mine = cairo_image_surface_create(format, width_, height_);
  if (cairo_surface_status(mine) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mine);
    return;
  }
  cairo_surface_flush(surface_);
  const int from = cairo_image_surface_get_stride(surface_), to = cairo_image_surface_get_stride(mine);
  const unsigned char* src = cairo_image_surface_get_data(surface_);
  unsigned char* dst = cairo_image_surface_get_data(mine);
  // Rows are copied one at a time because the strides can differ: a view has the stride of its
  // wider source.
  for (int y = 0; y < height_; ++y)
    std::memcpy(dst + std::size_t(y) * to, src + std::size_t(y) * from, std::size_t(width_) * 4);
  cairo_surface_mark_dirty(mine);
  cairo_surface_destroy(surface_);
  surface_ = mine;
  // Released only after the copy, since it may be the last thing keeping the old pixels alive.
  lent_.reset();
  // The views hold the old surface themselves, so writes to the new one cannot reach them.
  lendings_.clear();
}

std::shared_ptr<BitmapData> BitmapData::unwritten(int width, int height, bool transparent) {
  // Sizes without area go to the ordinary constructor, which clamps them.
  if (width <= 0 || height <= 0) return std::make_shared<BitmapData>(width, height, transparent, 0);
  std::shared_ptr<BitmapData> bd(new BitmapData(Unwritten{}, width, height, transparent));
  // When the raw memory could not be had, an ordinary zeroed bitmap is tried instead.
  if (bd->disposed()) return std::make_shared<BitmapData>(width, height, transparent, 0);
  return bd;
}

// Every pixel is written from the image, so the memory is not cleared first.
BitmapData::BitmapData(const Image& image, bool transparent)
    : BitmapData(Unwritten{}, image.width, image.height, transparent) {
  if (!surface_) return;
  cairo_surface_flush(surface_);
  // An image with no columns has no pixels to read a row from.
  for (int y = 0; width_ > 0 && y < height_; ++y) {
    uint32_t* r = row(y);
    const uint32_t* src = &image.pixels[std::size_t(y) * image.width];
    if (transparent_)
      for (int x = 0; x < width_; ++x) r[x] = premultiplied(src[x]);
    else
      for (int x = 0; x < width_; ++x) r[x] = src[x] | 0xFF000000u;
  }
  changed();
}

BitmapData::~BitmapData() { dispose(); }

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image, bool transparent) {
  return std::make_shared<BitmapData>(image, transparent);
}

std::shared_ptr<BitmapData> BitmapData::fromImageEnlarged(const Image& image, int factor, bool transparent) {
  factor = std::max(factor, 1);
  // The enlargement writes every pixel.
  auto bd = unwritten(image.width * factor, image.height * factor, transparent);
  bd->setEnlarged(image, factor);
  return bd;
}

void BitmapData::setEnlarged(const Image& image, int factor) {
  own();
  factor = std::max(factor, 1);
  if (!surface_ || image.width * factor != width_ || image.height * factor != height_) return;
  cairo_surface_flush(surface_);
  for (int y = 0; image.width > 0 && y < image.height; ++y) {
    uint32_t* first = row(y * factor);
    const uint32_t* src = &image.pixels[std::size_t(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = transparent_ ? premultiplied(src[x]) : (src[x] | 0xFF000000u);
      std::fill_n(first + std::size_t(x) * factor, factor, p);
    }
    for (int r = 1; r < factor; ++r) std::memcpy(row(y * factor + r), first, std::size_t(width_) * 4);
  }
  changed();
}

void BitmapData::setEnlarged(const Image& image, int factor, int x0, int y0, int x1, int y1) {
  factor = std::max(factor, 1);
  if (!surface_ || image.width * factor != width_ || image.height * factor != height_) return;
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  if (x1 <= x0 || y1 <= y0) return;
  own(x0, y0, x1, y1);
  cairo_surface_flush(surface_);
  // An art row's stretch is made once, a run of factor pixels per art pixel, and copied to
  // the other device rows it covers.
  for (int y = y0; y < y1;) {
    const int ay = y / factor, rowsOfIt = std::min(y1, (ay + 1) * factor) - y;
    uint32_t* first = row(y);
    const uint32_t* src = &image.pixels[std::size_t(ay) * image.width];
    for (int ax = x0 / factor, x = x0; x < x1; ++ax) {
      const uint32_t p = transparent_ ? premultiplied(src[ax]) : (src[ax] | 0xFF000000u);
      const int end = std::min(x1, (ax + 1) * factor);
      std::fill(first + x, first + end, p);
      x = end;
    }
    for (int r = 1; r < rowsOfIt; ++r) std::memcpy(row(y + r) + x0, first + x0, std::size_t(x1 - x0) * 4);
    y += rowsOfIt;
  }
  changed();
}

// May be called again, as the destructor does. The surface goes before lent_, which may hold the
// memory it reads. Views made from this bitmap keep their own reference.
void BitmapData::dispose() {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  lent_.reset();
  lendings_.clear();
  width_ = height_ = 0;
  version_ = nextVersion();
}

// Needs a live surface and a y inside it. The pointer is writable even from a const bitmap, so a
// writer must have called own first.
uint32_t* BitmapData::row(int y) const {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<uint32_t*>(data + std::size_t(y) * stride);
}

// Cairo does not notice writes made directly to its memory, so it has to be told before it next
// draws from the surface.
void BitmapData::changed() {
  cairo_surface_mark_dirty(surface_);
  version_ = nextVersion();
}

void BitmapData::markChanged() {
  if (surface_) changed();
}

// A colour of low alpha can come back slightly different from the one set, because premultiplied
// storage rounds it.
uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  uint32_t p = row(y)[x];
  return transparent_ ? unpremultiply(p) : (p | 0xFF000000u);
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Comes after the bounds test, so a write outside the bitmap does not cost a copy of shared
  // pixels.
  own();
  cairo_surface_flush(surface_);
  row(y)[x] = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
  changed();
}

// On a wholly clear pixel the alpha stays 0, so the new colour is not kept.
void BitmapData::setPixel(int x, int y, uint32_t rgb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint32_t a = getPixel32(x, y) & 0xFF000000u;
  setPixel32(x, y, a | (rgb & 0xFFFFFF));
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
  own();
  if (!surface_) return;
  IRect i = clipRect(r, width_, height_);
  if (i.empty()) return;
  cairo_surface_flush(surface_);
  uint32_t p = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
  // Clear and white are one byte four times over: the C library's fill is many times faster
  // than a loop of words (a block's overlay, 10 MB, is wiped at every load).
  const bool bytes = p == 0 || p == 0xFFFFFFFFu;
  for (int y = i.y0; y < i.y1; ++y) {
    if (bytes) std::memset(row(y) + i.x0, int(p & 0xFF), std::size_t(i.x1 - i.x0) * 4);
    else std::fill(row(y) + i.x0, row(y) + i.x1, p);
  }
  changed();
}

void BitmapData::touchPages() {
  own();
  if (!surface_) return;
  cairo_surface_flush(surface_);
  auto* bytes = static_cast<unsigned char*>(cairo_image_surface_get_data(surface_));
  const std::size_t size = std::size_t(cairo_image_surface_get_stride(surface_)) * std::size_t(height_);
  // Each byte written back as read: a read alone would map the kernel's shared zero page.
  constexpr std::size_t kPage = 4096;
  for (std::size_t i = 0; bytes && i < size; i += kPage) {
    volatile unsigned char* b = bytes + i;
    *b = *b;
  }
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& sourceRect, Point destPoint,
                            bool mergeAlpha) {
  // When src is this same bitmap, both sides must be reached through the surface that own leaves
  // in place.
  own();
  if (!surface_ || !src.surface_) return;
  // Clipping runs in 64 bits: rectangles far off the bitmaps (saturated to the int range)
  // must not overflow while the two rectangles move together.
  int64_t sx = toInt(std::floor(sourceRect.x)), sy = toInt(std::floor(sourceRect.y));
  int64_t w = toInt(std::floor(sourceRect.width)), h = toInt(std::floor(sourceRect.height));
  int64_t dx = toInt(std::floor(destPoint.x)), dy = toInt(std::floor(destPoint.y));
  // Clip against the source, then the destination, moving both rectangles together.
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  // Source y -3, height 10 and destination y 5 become 0, 7 and 8: the three missing rows come off
  // the top on both sides.
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  w = std::min<int64_t>(w, src.width_ - sx);
  h = std::min<int64_t>(h, src.height_ - sy);
  // A negative destination pushes the source forward instead: dx -4, width 10 and sx 2 become 0, 6
  // and 6.
  if (dx < 0) { w += dx; sx -= dx; dx = 0; }
  if (dy < 0) { h += dy; sy -= dy; dy = 0; }
  w = std::min<int64_t>(w, width_ - dx);
  h = std::min<int64_t>(h, height_ - dy);
  if (w <= 0 || h <= 0) return;
  cairo_surface_flush(src.surface_);
  cairo_surface_flush(surface_);
  if (!mergeAlpha && !src.transparent_) {
    // Every pixel of an opaque source is whole, premultiplied or not: rows are copied as they
    // are. Within one bitmap rows go in the order that reads each before it is overwritten.
    const bool upward = &src == this && dy > sy;
    for (int64_t i = 0; i < h; ++i) {
      const int64_t y = upward ? h - 1 - i : i;
      uint32_t* d = row(int(dy + y)) + dx;
      // A copy within one row of the same bitmap can overlap itself, which memmove allows and
      // memcpy does not.
      std::memmove(d, src.row(int(sy + y)) + sx, std::size_t(w) * sizeof(uint32_t));
      // The source's unused top byte came along with the row, and a transparent destination would
      // take it for alpha.
      for (int64_t x = 0; x < w; ++x) d[x] |= 0xFF000000u;
    }
    changed();
    return;
  }
  // Rows are copied through a buffer, so copying within one bitmap is safe.
  std::vector<uint32_t> buf(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = src.row(sy + y) + sx;
    for (int x = 0; x < w; ++x) buf[std::size_t(y) * w + x] = src.transparent_ ? s[x] : (s[x] | 0xFF000000u);
  }
  for (int y = 0; y < h; ++y) {
    uint32_t* d = row(dy + y) + dx;
    const uint32_t* s = &buf[std::size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      uint32_t p = s[x];
      if (mergeAlpha) {
        // Premultiplied source over destination.
        uint32_t ia = 255 - (p >> 24), q = d[x];
        // Adding 127 rounds the division to the nearest. White at alpha 128 is stored as 128; over
        // a channel of 200, ia is 127 and the result is 128 + (200 * 127 + 127) / 255 = 228.
        auto ch = [&](int sh) {
          uint32_t v = ((p >> sh) & 0xFF) + (((q >> sh) & 0xFF) * ia + 127) / 255;
          return std::min<uint32_t>(v, 255) << sh;
        };
        p = ch(24) | ch(16) | ch(8) | ch(0);
      }
      // Without mergeAlpha, half-clear red stored as 0x80800000 enters an opaque bitmap as full
      // red: the colour is made straight before its alpha is dropped.
      d[x] = transparent_ ? p : (unpremultiply(p) | 0xFF000000u);
    }
  }
  changed();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const ColorTransform& ct, BlendMode mode, std::optional<Rect> clip,
                      bool smoothing) {
  if (!surface_) return;
  // Must come before the renderer takes the surface, which own may replace.
  own();
  Renderer r;
  r.drawInto(*this, source, matrix, ct, mode, clip, smoothing);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& ct,
                      BlendMode mode, std::optional<Rect> clip, bool smoothing) {
  if (!surface_ || !source.surface_) return;
  own();
  Renderer r;
  r.drawInto(*this, source, matrix, ct, mode, clip, smoothing);
}

void BitmapData::underlay(const BitmapData& below, const Rect& r) {
  if (!surface_ || !below.surface_ || !transparent_ || below.transparent_ || below.width_ != width_ ||
      below.height_ != height_)
    return;
  IRect i = clipRect(r, width_, height_);
  if (i.empty()) return;
  own(i.x0, i.y0, i.x1, i.y1);
  cairo_surface_flush(below.surface_);
  cairo_surface_flush(surface_);
  for (int y = i.y0; y < i.y1; ++y) underlayRow(row(y) + i.x0, below.row(y) + i.x0, i.x1 - i.x0);
  changed();
}

// The transform is applied to straight colours, so a transparent bitmap's pixels leave
// premultiplied form and return to it. In an opaque bitmap the alpha it yields is dropped.
void BitmapData::colorTransform(const Rect& r, const ColorTransform& ct) {
  own();
  if (!surface_) return;
  IRect i = clipRect(r, width_, height_);
  if (i.empty()) return;
  cairo_surface_flush(surface_);
  for (int y = i.y0; y < i.y1; ++y) {
    uint32_t* d = row(y);
    for (int x = i.x0; x < i.x1; ++x) {
      uint32_t s = transparent_ ? unpremultiply(d[x]) : (d[x] | 0xFF000000u);
      uint32_t o = ct.apply(s);
      d[x] = transparent_ ? premultiply(o) : (o | 0xFF000000u);
    }
  }
  changed();
}

Rect BitmapData::getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor) const {
  if (!surface_) return {};
  cairo_surface_flush(surface_);
  // The bounds start inside out, so the first match sets all four and an x1 still at -1 means
  // there was none.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* r = row(y);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = transparent_ ? unpremultiply(r[x]) : (r[x] | 0xFF000000u);
      // The colour is masked as well, so its bits outside the mask have no effect.
      bool match = (p & mask) == (color & mask);
      if (match == findColor) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) return {};
  // The far bounds are the last matching pixels themselves: matches in columns 2 to 5 give a width
  // of 4.
  return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
}

// The copy has pixels of its own even when this bitmap only reads lent ones. A disposed bitmap
// gives an empty one, 0 by 0.
std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
  if (surface_ && c->surface_) c->copyPixels(*this, rect(), {0, 0});
  return c;
}

// Reads through getPixel32, so the image gets straight colours, with alpha 0xFF throughout for an
// opaque bitmap.
Image BitmapData::toImage() const {
  Image img(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) img.pixels[std::size_t(y) * width_ + x] = getPixel32(x, y);
  return img;
}

}  // namespace zen
