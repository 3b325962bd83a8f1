#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

// The field's pictures by asset name (stagemap01png, stagemap06_7png, smyada01png, the cloud
// backdrops stagemapback61png and stagemapback62png), at art size: a quarter of the picture
// in each direction (BlockArt::ArtScale). Nothing for a name that is not the field's.
std::optional<Image> fieldPicture(std::string_view name);
std::vector<std::string> fieldPictureNames();

}  // namespace zen
