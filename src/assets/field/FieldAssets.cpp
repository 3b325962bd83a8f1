/*
 * Ties the field's asset names to the functions that make them. Picture names come from the field
 * and fog name lists plus two fixed warning words, clip names from the block designs. The makers
 * for listed names look their asset up again by the name handed to them.
 */
#include "assets/field/FieldAssets.h"

#include <string>

#include "assets/style/WordArt.h"

#include "assets/AssetRegistry.h"
#include "assets/field/BlockDesign.h"
#include "assets/field/BlockLayout.h"
#include "assets/field/FieldPictures.h"
#include "assets/field/FogArt.h"
#include "assets/field/WallClip.h"
#include "platform/display/Make.h"

namespace zen {

namespace {

Image dangerWord(const std::string& word, int width) {
  WordArtStyle style;
  style.font = "mainFont";
  style.size = 44;
  style.ramp = Palette::ramp(Material::Fire);
  style.minWidth = width;
  style.minHeight = 52;
  return wordArt(word, style);
}

}  // namespace

void FieldAssets::registerAll(AssetRegistry& registry) {
  for (const auto& name : fieldPictureNames())
    registry.addPicture(name, [](std::string_view n) { return fieldPicture(n).value_or(Image()); });
  for (const auto& name : fogArtNames())
    registry.addPicture(name, [](std::string_view n) { return fogArt(n); });
  // The danger warning's word: Japanese has its own picture, every other language shares one.
  registry.addPicture("kikenStrpng", [](std::string_view) { return dangerWord("危険", 156); });
  registry.addPicture("kiken2Strpng", [](std::string_view) { return dangerWord("WARNING", 260); });
  for (const auto& d : blockDesigns()) {
    registry.addClip(d.clipName, [](std::string_view n) -> std::shared_ptr<MovieClip> {
      const BlockDesign* design = findBlockDesign(n);
      if (!design) return nullptr;
      // WallClip holds a reference to its layout, so it needs the one BlockLayout::of keeps in its
      // static map; a local layout would dangle once this maker returns.
      return make<WallClip>(BlockLayout::of(*design));
    });
  }
}

}  // namespace zen
