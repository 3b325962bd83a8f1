/*
 * Registers a lazy maker for each effect sheet and battle clip, so nothing is drawn until a name
 * is first looked up.
 */
#include "assets/battle/BattleAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/battle/BattleClips.h"
#include "assets/battle/EffectSheets.h"
#include "platform/display/MovieClip.h"

namespace zen {

void BattleAssets::registerAll(AssetRegistry& registry) {
  for (const auto& s : effectSheetSpecs())
    registry.addPicture(s.name, [](std::string_view n) { return effectSheet(n).value_or(Image()); });
  for (const char* name : battleClipNames())
    registry.addClip(name, [](std::string_view n) { return battleClip(n); });
}

}  // namespace zen
