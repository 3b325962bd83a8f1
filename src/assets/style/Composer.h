#pragma once
#include <string_view>
#include <vector>

#include "assets/style/Sequencer.h"

namespace zen {

enum class Scale { Major, Minor, Dorian, HarmonicMinor, Mixolydian, Lydian };
enum class Feel { Calm, Walk, March, Battle, Boss, Fanfare, Sad, Mystic };

// What a piece should feel like; the composer turns it into voices. The tune itself (its
// melody and the small choices of rhythm) comes from a random stream seeded by the piece's
// name, so every piece has its own and the same name always gives the same tune.
struct Mood {
  double bpm = 120;
  int tonic = 60;                 // MIDI note of the key's tonic
  Scale scale = Scale::Major;
  Feel feel = Feel::Walk;
  std::vector<int> progression;   // chord root of each bar, as a scale degree 0..6 (one loop)
  int bars = 16;                  // length of the piece; the progression repeats to fill it
  Wave lead = Wave::Square;
  double leadDuty = 0.5;
  bool drums = true;
};

class Composer {
 public:
  static Song compose(const Mood& mood, std::string_view name);
};

}  // namespace zen
