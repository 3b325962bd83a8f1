#pragma once

namespace zen {

class AssetRegistry;

// The field's pictures (block pictures, lattice pictures, cloud backdrops, all at art size)
// and the blocks' wall clips, by their asset names.
class FieldAssets {
 public:
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
