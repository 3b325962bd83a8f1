#pragma once

namespace zen {

class AssetRegistry;

// The battle's effect sheets and drawn clips, by their asset names.
class BattleAssets {
 public:
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
