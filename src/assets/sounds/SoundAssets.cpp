#include "assets/sounds/SoundAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/sounds/MusicLoudness.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/sounds/SoundEffects.h"
#include "assets/style/SongStream.h"

namespace zen {

void SoundAssets::registerAll(AssetRegistry& registry) {
  for (const char* name : SoundEffects::names())
    registry.addSound(name, [](std::string_view n) { return SoundEffects::make(n); });
  // A piece is played as a stream of its notes: what is kept of it is its score, tens of
  // kilobytes, so every piece stays once made. How loud it is was found when the game was
  // built; without an audio device nothing of it is ever synthesised.
  for (const MusicPiece& piece : musicPieces()) {
    const Mood mood = piece.mood;
    registry.addSound(piece.name, [mood](std::string_view n) {
      Song song = Composer::compose(mood, n);
      const std::optional<float> loudest = musicLoudestOf(n);
      return SongStream::clipOf(loudest ? SongStream::score(std::move(song), *loudest) : SongStream::score(std::move(song)));
    });
  }
}

}  // namespace zen
