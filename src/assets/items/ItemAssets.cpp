/*
 * Binds each icon picture name to the function that draws it, so one call gives the registry the
 * sheets and the question-mark icon.
 */
#include "assets/items/ItemAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/items/HatenaIcon.h"
#include "assets/items/ItemIcons.h"

namespace zen {

void ItemAssets::registerAll(AssetRegistry& registry) {
  for (const char* name : {"item0png", "item1png", "item2png"})
    registry.addPicture(name, [](std::string_view n) { return makeItemSheet(n); });
  registry.addPicture("itemhatenapng", [](std::string_view) { return makeHatenaIcon(); });
}

}  // namespace zen
