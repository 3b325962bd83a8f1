#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Image.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

extern "C" {
typedef struct _cairo_surface cairo_surface_t;
}

namespace zen {

class DisplayObject;

// A 32-bit pixel buffer, with or without alpha. Colours in and out are straight 0xAARRGGBB
// (getPixel: 0xRRGGBB); inside, pixels are a premultiplied Cairo image surface so the
// renderer can draw them directly. An opaque bitmap always reads alpha 0xFF. One BitmapData
// may back several Bitmap objects. After dispose() it is 0 by 0 and every call does nothing.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
  explicit BitmapData(const Image& image, bool transparent = true);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  static std::shared_ptr<BitmapData> fromImage(const Image& image, bool transparent = true);
  // A bitmap over the image's own pixels, without a copy, while nothing draws into it: the
  // first change copies them (the image is never written). Only an image with no
  // see-through pixel can lend them (its pixels are then already in the bitmap's form);
  // any other is copied as fromImage does, once: every bitmap made of it while one of them
  // still reads that copy reads the same one. The bitmap keeps the image alive.
  static std::shared_ptr<BitmapData> sharing(std::shared_ptr<const Image> image, bool transparent = true);
  // A bitmap over a rectangle of source's pixels, without a copy, while neither changes: the
  // view's first change copies its pixels, and a change of the source while views read it
  // gives the source pixels of its own (the views keep reading the old ones). The view keeps
  // those pixels alive, not the source object, which may be disposed. An opaque view of a
  // transparent source shows it over black (where the source is opaque, its very pixels).
  // A rectangle not wholly inside the source, or a transparent view of an opaque source, is
  // drawn into a bitmap of its own instead, with the same pixels.
  static std::shared_ptr<BitmapData> view(const BitmapData& source, int x, int y, int width, int height,
                                          bool transparent);
  // Whether this bitmap still reads another's pixels (tests).
  bool sharesPixels() const { return lent_ != nullptr; }
  // Whether a view made of this bitmap still reads its pixels.
  bool viewed() const;
  // Gives a bitmap that reads another's pixels pixels of its own, so that what lent them may
  // go; nothing otherwise.
  void unshare() { own(); }
  // A bitmap whose pixels are whatever its memory held, for a caller that writes every one
  // before anything reads them (a wipe on another thread): the frame thread then pays
  // neither for zeroing it nor for its fresh pages.
  static std::shared_ptr<BitmapData> unwritten(int width, int height, bool transparent = true);
  // The image enlarged by a whole factor without smoothing, written straight into the new
  // bitmap: the same pixels as fromImage of the enlarged image, without making that image.
  static std::shared_ptr<BitmapData> fromImageEnlarged(const Image& image, int factor, bool transparent = true);
  // Writes the image enlarged so into this bitmap, which must be exactly that size (nothing
  // otherwise): a bitmap made on one thread can be painted on another.
  void setEnlarged(const Image& image, int factor);
  // The same, only inside the box [x0, x1) x [y0, y1) of this bitmap (clipped to it): the
  // pixels setEnlarged writes there, the rest left as they are.
  void setEnlarged(const Image& image, int factor, int x0, int y0, int x1, int y1);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rect rect() const { return {0, 0, double(width_), double(height_)}; }
  bool disposed() const { return surface_ == nullptr; }

  uint32_t getPixel(int x, int y) const;    // 0xRRGGBB, 0 outside
  uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB, 0 outside
  void setPixel(int x, int y, uint32_t rgb);  // keeps the pixel's alpha
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(const Rect& rect, uint32_t argb);
  // Every page of the pixels written once with what it holds, so that a drawing into a new
  // picture later finds them the process's own instead of waiting on the kernel for each.
  // The pixels do not change.
  void touchPages();

  // Copies a rectangle exactly: no blending, alpha kept (dropped into an opaque bitmap),
  // clipped to both bitmaps. With mergeAlpha the source is composited over the destination.
  void copyPixels(const BitmapData& source, const Rect& sourceRect, Point destPoint,
                  bool mergeAlpha = false);
  // Renders a display object (with its subtree and filters, not its own transform, colour
  // transform or visibility) or a bitmap into this one through matrix, colour transform and
  // blend mode, clipped to clipRect. smoothing applies to a bitmap source; a display
  // object's bitmaps follow their own smoothing.
  void draw(const DisplayObject& source, const Matrix& matrix = {},
            const ColorTransform& colorTransform = {}, BlendMode blendMode = BlendMode::Normal,
            std::optional<Rect> clipRect = std::nullopt, bool smoothing = false);
  void draw(const BitmapData& source, const Matrix& matrix = {},
            const ColorTransform& colorTransform = {}, BlendMode blendMode = BlendMode::Normal,
            std::optional<Rect> clipRect = std::nullopt, bool smoothing = false);
  void colorTransform(const Rect& rect, const ColorTransform& ct);
  // Puts the opaque picture below (of this bitmap's size) under this transparent bitmap's
  // pixels in rect: each becomes this one drawn over that, and opaque. The pixels are those of
  // copying below's and drawing this bitmap over them, without a bitmap for the result.
  void underlay(const BitmapData& below, const Rect& rect);

  // Smallest rectangle holding the pixels where (pixel & mask) == color (findColor) or
  // != color (!findColor). Mask 0xFF000000, colour 0, !findColor: bounds of non-zero alpha.
  Rect getColorBoundsRect(uint32_t mask, uint32_t color, bool findColor = true) const;

  std::shared_ptr<BitmapData> clone() const;
  void dispose();
  void lock() {}
  void unlock() {}

  Image toImage() const;
  // The pixels for drawing code (renderer, text painting). Call markChanged() after
  // painting into it directly.
  cairo_surface_t* surface() const { return surface_; }
  void markChanged();
  // Changes with every change of pixels; unique across all bitmaps.
  uint64_t version() const { return version_; }

 private:
  struct Unwritten {};
  BitmapData(Unwritten, int width, int height, bool transparent);
  void makeCleared();  // the surface for width_ x height_, all zeros
  struct Lent {};
  BitmapData(Lent, bool transparent) : transparent_(transparent) {}
  // A bitmap over pixels it does not own: surface (taken) reads them, keeps holds them alive
  // until the bitmap's first change copies them.
  static std::shared_ptr<BitmapData> lentOver(cairo_surface_t* surface, bool transparent,
                                              std::shared_ptr<const void> keeps);
  // Before any change of pixels (of those in [x0, x1) x [y0, y1) only, when given): lent
  // pixels, or pixels a view still reads, are copied into pixels of its own.
  void own(int x0 = 0, int y0 = 0, int x1 = std::numeric_limits<int>::max(),
           int y1 = std::numeric_limits<int>::max());
  uint32_t* row(int y) const;
  void changed();

  int width_ = 0;
  int height_ = 0;
  bool transparent_ = true;
  cairo_surface_t* surface_ = nullptr;  // owned; destroyed by dispose() / destructor
  // What keeps the pixels surface_ reads alive (an image, another bitmap's surface), until own().
  std::shared_ptr<const void> lent_;
  // The views made over surface_, by the rectangle each reads: a change of pixels one of them
  // still reads copies first.
  struct Lending {
    int x0, y0, x1, y1;
    std::weak_ptr<const void> by;
  };
  mutable std::vector<Lending> lendings_;
  uint64_t version_ = 0;
};

}  // namespace zen
