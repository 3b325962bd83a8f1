#pragma once

namespace zen {

class AssetRegistry;

// The item icon sheets by their asset names: "item0png" (weapons), "item1png" (armours),
// "item2png" (accessories).
class ItemAssets {
 public:
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
