#include "assets/sounds/MusicPieces.h"

namespace zen {

const std::vector<MusicPiece>& musicPieces() {
  using S = Scale;
  using F = Feel;
  static const std::vector<MusicPiece> pieces = {
      // Inviting and heroic: the first thing a player hears.
      {"title_bgm", {112, 60, S::Major, F::March, {0, 4, 5, 3, 0, 4, 3, 4}, 20, Wave::Square, 0.5, true}},
      // The main field: an easy walking tune that bears many repeats.
      {"map1_bgm", {120, 62, S::Major, F::Walk, {0, 3, 4, 0, 0, 5, 3, 4}, 16, Wave::Square, 0.5, true}},
      // Open plains: bright and airy.
      {"map2_bgm", {96, 58, S::Lydian, F::Calm, {0, 1, 0, 1, 3, 4, 0, 4}, 16, Wave::Square, 0.25, true}},
      // Woods and old ruins: mysterious.
      {"map3_bgm", {90, 62, S::Dorian, F::Mystic, {0, 6, 0, 6, 3, 4, 0, 0}, 16, Wave::Triangle, 0.5, true}},
      // Mountain roads: a steady march in minor.
      {"map4_bgm", {126, 57, S::Minor, F::March, {0, 5, 6, 4, 0, 5, 3, 4}, 16, Wave::Square, 0.25, true}},
      // The far lands: tense and driven.
      {"map5_bgm", {132, 64, S::HarmonicMinor, F::Walk, {0, 5, 3, 4, 0, 5, 1, 4}, 16, Wave::Square, 0.5, true}},
      // A quiet place to rest.
      {"map6_bgm", {104, 60, S::Major, F::Calm, {0, 3, 0, 4, 5, 3, 4, 0}, 12, Wave::Triangle, 0.5, false}},
      // Cold caves and the edge of the world: dark and slow.
      {"map7_bgm", {84, 59, S::Minor, F::Mystic, {0, 5, 0, 4, 3, 5, 4, 4}, 12, Wave::Square, 0.125, true}},
      // Ordinary battles: three, so a long run does not wear one out.
      {"battle1_bgm", {150, 57, S::Minor, F::Battle, {0, 5, 6, 0, 0, 3, 4, 4}, 16, Wave::Square, 0.5, true}},
      {"battle2_bgm", {156, 62, S::Dorian, F::Battle, {0, 6, 5, 6, 0, 6, 3, 4}, 16, Wave::Square, 0.25, true}},
      {"battle3_bgm", {144, 64, S::HarmonicMinor, F::Battle, {0, 3, 4, 0, 5, 3, 4, 4}, 16, Wave::Square, 0.5, true}},
      // Bosses: faster, heavier, a saw lead.
      {"boss1_bgm", {164, 60, S::HarmonicMinor, F::Boss, {0, 0, 5, 4, 0, 0, 1, 4}, 24, Wave::Saw, 0.5, true}},
      // A won battle: a bright fanfare.
      {"win1_bgm", {132, 60, S::Major, F::Fanfare, {0, 3, 4, 0, 5, 3, 4, 0}, 12, Wave::Square, 0.5, true}},
      // The end of a run: bittersweet.
      {"gameover_bgm", {80, 58, S::Dorian, F::Sad, {0, 3, 6, 4, 0, 3, 4, 0}, 12, Wave::Triangle, 0.5, true}},
  };
  return pieces;
}

}  // namespace zen
