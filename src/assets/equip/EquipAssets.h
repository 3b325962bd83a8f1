#pragma once

namespace zen {

class AssetRegistry;

// The equipment screen's artwork: the row backgrounds of the item lists
// ("menulistbukibougubackpng" for weapons and armours, "menulistakusebackpng" for
// accessories), the slot plates of the screen ("menusoubislotBpng" weapon and armour,
// "menusoubislotApng" accessory), the lists' dark backdrop clip "backkuroAmc" and their
// header clip "menulistsmc" with its bottom frame `dwaku`.
class EquipAssets {
 public:
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
