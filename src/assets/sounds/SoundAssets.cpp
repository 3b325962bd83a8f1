#include "assets/sounds/SoundAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/sounds/SoundEffects.h"

namespace zen {

void SoundAssets::registerAll(AssetRegistry& registry) {
  for (const char* name : SoundEffects::names())
    registry.addSound(name, [](std::string_view n) { return SoundEffects::make(n); });
  for (const MusicPiece& piece : musicPieces()) {
    const Mood mood = piece.mood;
    registry.addSound(piece.name, [mood](std::string_view n) {
      return Sequencer::render(Composer::compose(mood, n));
    }, AssetRegistry::Keep::Recent);
  }
}

}  // namespace zen
