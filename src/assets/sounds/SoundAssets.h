#pragma once

namespace zen {

class AssetRegistry;

// The effects and music pieces the sound service plays by name.
class SoundAssets {
 public:
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
