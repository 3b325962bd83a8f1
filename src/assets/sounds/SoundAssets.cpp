#include "assets/sounds/SoundAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/sounds/SoundEffects.h"
#include "assets/style/SongStream.h"

namespace zen {

void SoundAssets::registerAll(AssetRegistry& registry) {
  for (const char* name : SoundEffects::names())
    registry.addSound(name, [](std::string_view n) { return SoundEffects::make(n); });
  // A piece is played as a stream of its notes: what is kept of it is its score, tens of
  // kilobytes, so every piece stays once made.
  for (const MusicPiece& piece : musicPieces()) {
    const Mood mood = piece.mood;
    registry.addSound(piece.name, [mood](std::string_view n) {
      return SongStream::clipOf(SongStream::score(Composer::compose(mood, n)));
    });
  }
}

}  // namespace zen
