/*
 * Fills the shared AssetRegistry by letting each asset group add its makers under their names.
 * Lookups find nothing until this has run, so it belongs before the first use of an asset.
 */
#include "assets/AssetRegistry.h"
#include "assets/battle/BattleAssets.h"
#include "assets/enemies/EnemyPictures.h"
#include "assets/equip/EquipAssets.h"
#include "assets/field/FieldAssets.h"
#include "assets/heroes/HeroSheets.h"
#include "assets/items/ItemAssets.h"
#include "assets/screens/ScreenArt.h"
#include "assets/menu/MenuAssets.h"
#include "assets/results/ResultsAssets.h"
#include "assets/sounds/SoundAssets.h"
#include "assets/title/TitleArt.h"

namespace zen {

void registerAllAssets() {
  // The static's initialiser runs once even when threads arrive together; later calls do nothing.
  static const bool done = [] {
    AssetRegistry& r = AssetRegistry::instance();
    HeroSheets::registerAll(r);
    EnemyPictures::registerAll(r);
    SoundAssets::registerAll(r);
    FieldAssets::registerAll(r);
    ItemAssets::registerAll(r);
    registerScreenArt(r);
    MenuAssets::registerAll(r);
    TitleArt::registerAll(r);
    EquipAssets::registerAll(r);
    BattleAssets::registerAll(r);
    ResultsAssets::registerAll(r);
    return true;
  }();
  (void)done;
}

}  // namespace zen
