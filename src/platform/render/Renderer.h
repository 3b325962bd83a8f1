#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Image.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"
#include "platform/render/PixelBox.h"

extern "C" {
typedef struct _cairo_surface cairo_surface_t;
}

namespace zen {

class BitmapData;
class DisplayObject;
class Stage;

// Draws the display tree with Cairo. Keep one Renderer for the life of a window: it caches
// the pixels of vector shapes and custom content that did not change, keyed by content and
// scale (not position), and of cacheAsBitmap subtrees.
class Renderer {
 public:
  struct Stats {
    int objectsDrawn = 0;
    int cacheHits = 0;
    int cacheMisses = 0;
    std::size_t cacheBytes = 0;
    // Scaled pictures and gradients were drawn in bands of rows (renderStage always; the
    // window's frames while parts of them are drawn again), so that a part drawn again alone
    // comes out the same. Drawn in one piece, they can differ by a sample at a band's edge.
    bool inBands = true;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The stage, cleared to its colour, into target (an ARGB32 or RGB24 image surface) through
  // base (for example a window scale). Honours the stage's quality.
  void renderStage(const Stage& stage, cairo_surface_t* target, const Matrix& base = {});
  // The same picture over the one this call last left in the same pixels, drawing only the
  // boxes where the two frames differ (all of it when that cannot be told); returns the boxes
  // drawn, none when nothing changed. A bitmap cache of the last frame the window still
  // shows.
  std::vector<PixelBox> renderStageChanges(const Stage& stage, cairo_surface_t* target,
                                           const Matrix& base = {});
  // Idle time: what the stage's DrawAhead wants, drawn into the cache as the next frame drawn
  // like the last one (its base, its size) would draw it, until deadline; nothing is drawn
  // on any target, and pieces on the stage are left to the frames. True when all of it is
  // in the cache; false before a first frame of the stage. What waits to be made for it is
  // made first (DrawAhead::prepare).
  bool drawAhead(Stage& stage, std::chrono::steady_clock::time_point deadline);
  // The pixels renderStageChanges last drew into no longer hold that frame.
  void forgetShownFrame();
  // Any object with its subtree (with its own transform when withOwnTransform) over what
  // target holds.
  void render(const DisplayObject& object, cairo_surface_t* target, const Matrix& base = {},
              const ColorTransform& colorTransform = {}, BlendMode blendMode = BlendMode::Normal,
              std::optional<Rect> clip = std::nullopt, bool smoothing = true,
              bool withOwnTransform = true);
  // The same into a bitmap (BitmapData::draw): the object's own transform is not applied.
  void drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix,
                const ColorTransform& colorTransform, BlendMode blendMode,
                std::optional<Rect> clip, bool smoothing);
  void drawInto(BitmapData& dest, const BitmapData& source, const Matrix& matrix,
                const ColorTransform& colorTransform, BlendMode blendMode,
                std::optional<Rect> clip, bool smoothing);

  // A stage as a picture of its size.
  Image renderToImage(const Stage& stage);
  // A digest of everything that decides the stage's pixels drawn through base: equal
  // digests, equal pictures. Nothing when part of the tree cannot be told unchanged (a mask,
  // content without a key).
  static std::optional<uint64_t> sceneDigest(const Stage& stage, const Matrix& base = {});
  // An object over a transparent (or background-coloured, when given) picture.
  Image renderToImage(const DisplayObject& object, int width, int height,
                      std::optional<uint32_t> background = std::nullopt);
  // PNG files for tests and developers. False when the file cannot be written.
  static bool writePng(const Stage& stage, const std::string& path);
  static bool writePng(const DisplayObject& object, int width, int height,
                       const std::string& path);
  static bool writePng(const Image& image, const std::string& path);

  // Counts for the last frame; the cache stays within budgetBytes, of which idleBytes at most
  // are pictures the last frame did not draw.
  const Stats& stats() const { return stats_; }
  void setCacheBudget(std::size_t budgetBytes, std::size_t idleBytes);
  void clearCache();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace zen
