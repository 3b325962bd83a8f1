#include "platform/render/Renderer.h"

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/CairoPath.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace zen {

struct Renderer::Impl {};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::renderStage(const Stage&, cairo_surface_t*, const Matrix&) {}
void Renderer::render(const DisplayObject&, cairo_surface_t*, const Matrix&, const ColorTransform&,
                      BlendMode, std::optional<Rect>, bool, bool) {}
void Renderer::drawInto(BitmapData&, const DisplayObject&, const Matrix&, const ColorTransform&,
                        BlendMode, std::optional<Rect>, bool) {}
void Renderer::drawInto(BitmapData&, const BitmapData&, const Matrix&, const ColorTransform&,
                        BlendMode, std::optional<Rect>, bool) {}
Image Renderer::renderToImage(const Stage& stage) {
  return Image(stage.stageWidth(), stage.stageHeight(), 0xFF000000u | stage.color());
}
Image Renderer::renderToImage(const DisplayObject&, int width, int height,
                              std::optional<uint32_t> background) {
  return Image(width, height, background.value_or(0));
}
bool Renderer::writePng(const Stage& stage, const std::string& path) {
  Renderer r;
  return writePng(r.renderToImage(stage), path);
}
bool Renderer::writePng(const DisplayObject& object, int width, int height,
                        const std::string& path) {
  Renderer r;
  return writePng(r.renderToImage(object, width, height), path);
}
bool Renderer::writePng(const Image& image, const std::string& path) {
  BitmapData bd(image, true);
  if (bd.disposed()) return false;
  return cairo_surface_write_to_png(bd.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
void Renderer::setCacheBudget(std::size_t) {}
void Renderer::clearCache() {}

}  // namespace zen
