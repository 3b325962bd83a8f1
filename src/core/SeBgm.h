#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SoundWrapper.h"

namespace zen {

class GameVar;

// Every sound of the game: click and confirm sounds, battle effects, and one piece of music
// at a time by screen, map block and boss, with the player's two switches kept in the save.
class SeBgm {
 public:
  explicit SeBgm(GameVar* ga);
  ~SeBgm();

  bool bgm = true;
  bool se = true;
  double SeTransform = 0.6;
  double BgmTransform = 0.5;

  void okstart();
  void ok2start();
  void lvupstart();
  void myef(int32_t syu);
  void eneef(int32_t syu);

  // 0 title, 3 field (syu2 the block), 5 battle (syu2 the boss number), 7 victory, 15 results.
  void bgmstartf(int32_t syu, int32_t syu2 = -1);
  void bgmstopf(double sec = 0.5);
  void bgmstop();
  void sebgmFunc();
  void appOff();
  void sodataFunc(int32_t mode);

  // The music a kind and number would play ("" for none); battle music draws at random.
  static std::string musicFor(int32_t syu, int32_t syu2);
  // The pieces that may follow music of kind syu (-1: the start of the program: the title's
  // and a new run's first block's first), to be made ahead of their first play: a field is
  // followed by the battle pieces, a battle by the victory and results pieces, the results
  // by the title's.
  static std::vector<std::string> musicAfter(int32_t syu);
  static void prepareAfter(int32_t syu);
  // Makes the music of a kind and number ahead (the field asks for its block's piece when a
  // block load begins, a second before the piece starts).
  static void prepare(int32_t syu, int32_t syu2);
  const std::shared_ptr<SoundWrapper>& currentMusic() const { return music_; }
  // Replaced music still fading out.
  std::size_t fadingCount();

 private:
  void effect(const std::string& asset);
  void prune();

  GameVar* ga_;
  std::shared_ptr<SoundWrapper> music_;
  std::vector<std::shared_ptr<SoundWrapper>> fading_;
};

}  // namespace zen
