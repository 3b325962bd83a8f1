#pragma once
#include <string_view>
#include <vector>

#include "assets/style/Composer.h"

namespace zen {

struct MusicPiece {
  const char* name;
  Mood mood;
};

// Every music piece of the game with the mood it is composed in.
const std::vector<MusicPiece>& musicPieces();

}  // namespace zen
