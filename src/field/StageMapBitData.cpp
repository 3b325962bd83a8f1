#include "field/StageMapBitData.h"

#include "assets/AssetRegistry.h"
#include "assets/field/BlockArt.h"
#include "assets/field/BlockDesign.h"
#include "field/StageMapAroundData.h"
#include "field/StageMapBlockData.h"
#include "platform/display/BitmapData.h"

namespace zen {

namespace {

// Block art is kept at art size; the picture is that art blown up to picture pixels.
std::shared_ptr<const Image> art(const std::string& name) {
  registerAllAssets();
  auto a = AssetRegistry::instance().sharedPicture(name);
  return a && a->width > 0 ? a : nullptr;
}

}  // namespace

std::string StageMapBitData::pictureName(int32_t num) {
  if (num == 13 || num == 14) return "";
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  return design ? design->pictureName : "";
}

void StageMapBitData::prepareArtAround(int32_t num) {
  if (num < 1 || num > 68) return;
  registerAllAssets();
  const StageMapAroundData around = StageMapAroundData::GetStageMapAroundData(num);
  for (int32_t block : {num, around.s1, around.s2, around.s3, around.s4}) {
    if (block < 1 || block > 68) continue;
    const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(block));
    if (!design) continue;
    for (const char* name : {design->pictureName, design->backdropName})
      if (*name) AssetRegistry::instance().preparePicture(name);
  }
}

std::pair<int32_t, int32_t> StageMapBitData::pictureSize(int32_t num) {
  if (num < 1 || num > 68) return {0, 0};
  if (num == 13 || num == 14) return {1200, 1200};
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  if (!design) return {0, 0};
  return {design->width(), design->height()};
}

std::shared_ptr<BitmapData> StageMapBitData::GetStageMapBitD(int32_t num) {
  const auto [w, h] = pictureSize(num);
  return GetStageMapBitD(num, 0, 0, w, h);
}

std::shared_ptr<BitmapData> StageMapBitData::GetStageMapBitD(int32_t num, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (num < 1 || num > 68 || w <= 0 || h <= 0) return nullptr;
  if (num == 13) return std::make_shared<BitmapData>(w, h, false, 0xFFFFFFFF);
  if (num == 14) return std::make_shared<BitmapData>(w, h, false, 0xFF000000);
  // A painted part writes every pixel, so its memory is not cleared first (an edge strip of
  // a big block is megabytes, made while the player walks).
  auto out = BitmapData::unwritten(w, h, false);
  return paintPart(num, x, y, *out) ? out : nullptr;
}

bool StageMapBitData::paintPicture(int32_t num, BitmapData& into) {
  if (num == 13 || num == 14) {
    into.fillRect(into.rect(), num == 13 ? 0xFFFFFFFF : 0xFF000000);
    return true;
  }
  return paintPart(num, 0, 0, into);
}

bool StageMapBitData::paintBoxes(int32_t num, const std::vector<PixelBox>& boxes, BitmapData& into) {
  const auto [W, H] = pictureSize(num);
  if (W <= 0 || H <= 0 || into.width() != W || into.height() != H) return false;
  if (num == 13 || num == 14) {
    for (const PixelBox& b : boxes)
      into.fillRect(Rect{double(b.x0), double(b.y0), double(b.w()), double(b.h())}, num == 13 ? 0xFFFFFFFF : 0xFF000000);
    return true;
  }
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  if (!design) return false;
  const int32_t k = BlockArt::ArtScale;
  const auto own = art(design->pictureName);
  // The cloud blocks' picture is blended at art size from two: painted whole.
  if (!own || *design->backdropName || own->width * k != W || own->height * k != H) return paintPicture(num, into);
  for (const PixelBox& b : boxes) into.setEnlarged(*own, k, b.x0, b.y0, b.x1, b.y1);
  return true;
}

bool StageMapBitData::paintPart(int32_t num, int32_t x, int32_t y, BitmapData& into) {
  const int32_t w = into.width(), h = into.height();
  if (num < 1 || num > 68 || w <= 0 || h <= 0) return false;
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  if (!design) return false;
  const auto own = art(design->pictureName);
  if (!own) return false;
  // The part in art pixels (the picture is the art enlarged by a whole factor). A part that
  // is not a whole number of art pixels is not painted: it is black.
  const int32_t k = BlockArt::ArtScale;
  if (w % k != 0 || h % k != 0) {
    into.fillRect(into.rect(), 0xFF000000);
    return true;
  }
  const auto crop = [&](const Image& from) {
    Image part(w / k, h / k);
    for (int32_t j = 0; j < part.height; ++j)
      for (int32_t i = 0; i < part.width; ++i) part.set(i, j, from.at(x / k + i, y / k + j));
    return part;
  };
  // The whole picture (every whole-block draw paints one) is the art as it is: no crop.
  const auto whole = [&](const Image& from) { return x == 0 && y == 0 && w / k == from.width && h / k == from.height; };
  if (!*design->backdropName) {
    if (whole(*own)) into.setEnlarged(*own, k);
    else into.setEnlarged(crop(*own), k);
    return true;
  }
  // The cloud blocks: the block's own picture laid twice over the sky, first in hard light,
  // then faintly as it is. The blends are per pixel, so they are made at art size.
  const auto sky = art(design->backdropName);
  if (!sky) return false;
  BitmapData back(whole(*sky) ? *sky : crop(*sky), false);
  const BitmapData over(whole(*own) ? *own : crop(*own), true);
  back.draw(over, {}, ColorTransform(1, 1, 1, 0.7), BlendMode::HardLight);
  back.draw(over, {}, ColorTransform(1, 1, 1, 0.25), BlendMode::Normal);
  into.setEnlarged(back.toImage(), k);
  return true;
}

}  // namespace zen
