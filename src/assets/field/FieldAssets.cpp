#include "assets/field/FieldAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/field/BlockDesign.h"
#include "assets/field/BlockLayout.h"
#include "assets/field/FieldPictures.h"
#include "assets/field/FogArt.h"
#include "assets/field/WallClip.h"
#include "platform/display/Make.h"

namespace zen {

void FieldAssets::registerAll(AssetRegistry& registry) {
  for (const auto& name : fieldPictureNames())
    registry.addPicture(name, [](std::string_view n) { return fieldPicture(n).value_or(Image()); });
  for (const auto& name : fogArtNames())
    registry.addPicture(name, [](std::string_view n) { return fogArt(n); });
  for (const auto& d : blockDesigns()) {
    registry.addClip(d.clipName, [](std::string_view n) -> std::shared_ptr<MovieClip> {
      const BlockDesign* design = findBlockDesign(n);
      if (!design) return nullptr;
      return make<WallClip>(BlockLayout::of(*design));
    });
  }
}

}  // namespace zen
