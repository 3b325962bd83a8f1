#include "field/StageMapBitData.h"

#include "assets/field/BlockArt.h"
#include "assets/field/BlockDesign.h"
#include "assets/field/FieldPictures.h"
#include "field/StageMapBlockData.h"
#include "platform/display/BitmapData.h"

namespace zen {

namespace {

std::shared_ptr<BitmapData> artBitmap(const std::string& name, bool transparent) {
  const auto art = fieldPicture(name);
  if (!art) return nullptr;
  return BitmapData::fromImage(*art, transparent);
}

std::shared_ptr<BitmapData> enlarged(const BitmapData& art) {
  return BitmapData::fromImage(BlockArt::enlarge(art.toImage(), BlockArt::ArtScale), false);
}

}  // namespace

std::string StageMapBitData::pictureName(int32_t num) {
  if (num == 13 || num == 14) return "";
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  return design ? design->pictureName : "";
}

std::shared_ptr<BitmapData> StageMapBitData::GetStageMapBitD(int32_t num) {
  if (num < 1 || num > 68) return nullptr;
  if (num == 13) return std::make_shared<BitmapData>(1200, 1200, false, 0xFFFFFFFF);
  if (num == 14) return std::make_shared<BitmapData>(1200, 1200, false, 0xFF000000);
  const BlockDesign* design = findBlockDesign(StageMapBlockData::clipName(num));
  if (!design) return nullptr;
  if (!*design->backdropName) {
    auto art = artBitmap(design->pictureName, false);
    return art ? enlarged(*art) : nullptr;
  }
  // The cloud blocks: the block's own picture laid twice over the sky, first in hard light,
  // then faintly as it is. The blends are per pixel, so they are made at art size.
  auto back = artBitmap(design->backdropName, false);
  auto own = artBitmap(design->pictureName, true);
  if (!back || !own) return nullptr;
  back->draw(*own, {}, ColorTransform(1, 1, 1, 0.7), BlendMode::HardLight);
  back->draw(*own, {}, ColorTransform(1, 1, 1, 0.25), BlendMode::Normal);
  return enlarged(*back);
}

}  // namespace zen
