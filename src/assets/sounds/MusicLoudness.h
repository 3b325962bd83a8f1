#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace zen {

// The loudest sample of a music piece's loop before its gain, which sets how far the piece
// is scaled. Finding it takes synthesising the whole loop, so it is found when the game is
// built (the zenfall-loudness tool, from the very code that plays the pieces) and the game
// reads it here.
struct MusicLoudness {
  const char* name;
  float loudest;
};

// Every piece of musicPieces(), in its order (the table written at build time).
const std::vector<MusicLoudness>& musicLoudnessTable();
// The piece's loudest sample; nullopt for a name the table does not hold.
std::optional<float> musicLoudestOf(std::string_view piece);

}  // namespace zen
