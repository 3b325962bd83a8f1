/*
 * Paints a field picture by name, trying the backdrop table first and then the block designs; the
 * name list draws on the same two sources.
 */
#include "assets/field/FieldPictures.h"

#include "assets/field/BlockArt.h"
#include "assets/field/BlockDesign.h"
#include "assets/field/FieldNoise.h"

namespace zen {

namespace {

struct Backdrop {
  const char* name;
  int32_t width, height;  // picture pixels
};
// The sky under the 3 x 3-cell and the 3 x 4-cell cloud blocks.
constexpr Backdrop kBackdrops[] = {{"stagemapback61png", 1200, 1200}, {"stagemapback62png", 1200, 1600}};

}  // namespace

std::optional<Image> fieldPicture(std::string_view name) {
  for (const auto& b : kBackdrops) {
    // Art size: 1200 x 1600 picture pixels become 300 x 400.
    if (name == b.name) return BlockArt::paintSky(b.width / BlockArt::ArtScale, b.height / BlockArt::ArtScale, fieldSeed(name));
  }
  const BlockDesign* d = findBlockDesign(name);
  // The design lookup is also used with clip names, so the comparison keeps a clip name from
  // yielding a picture.
  if (!d || name != d->pictureName) return std::nullopt;
  return BlockArt::paint(*d);
}

std::vector<std::string> fieldPictureNames() {
  std::vector<std::string> names;
  for (const auto& d : blockDesigns())
    if (*d.pictureName) names.push_back(d.pictureName);
  for (const auto& b : kBackdrops) names.push_back(b.name);
  return names;
}

}  // namespace zen
