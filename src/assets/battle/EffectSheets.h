#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

// The battle's effect sheets by asset name: frames laid row by row in a grid. A sheet whose
// pixel (1, 1) is opaque is meant for additive blending (its black ground adds nothing).
struct EffectSheetSpec {
  const char* name;
  int columns, rows, frames, cell;
  bool additive;
};
const std::vector<EffectSheetSpec>& effectSheetSpecs();
std::optional<Image> effectSheet(std::string_view name);

}  // namespace zen
