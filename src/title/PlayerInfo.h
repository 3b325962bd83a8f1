#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class Game;
class MovieClip;
class TextField;

// The statistics screen: what the game keeps across runs, the best run's status and
// equipment, and the share buttons. Built from the record when opened and not changed while
// open; the title adds it to the hub, lends it its BACK button and handles its taps.
class PlayerInfo : public Sprite {
 public:
  explicit PlayerInfo(Game* ga);
  ~PlayerInfo() override;

  // Entries of v equal to h (hsyu 0), at most h (-1) or at least h (1); any other hsyu gives
  // 0. Only the first imax entries when imax is not 0 and below the size.
  static int32_t count(const std::vector<int32_t>& v, int32_t h, int32_t hsyu = 0, int32_t imax = 0);
  // The best run is shown once a run has been finished: BEST LV reads the best level, before
  // that 0, and the best run's stats and equipment stay unfilled.
  static bool bestRunShown(int32_t gameovercount) { return gameovercount >= 1; }
  static int32_t bestLv(int32_t gameovercount, int32_t highlv) { return bestRunShown(gameovercount) ? highlv : 0; }

  Game* ga;
  std::shared_ptr<BlButton> tweetBl;
  std::shared_ptr<BlButton> lineButton;
  std::string tweettxt = "Zenfall";

  // The backdrop clip with the named fields: st1 to st5, he1 and he2 (t10, t20, nametxt, t1,
  // t2 inside), he3 to he8; and the figure lines maps, bosses, played, base, weapons, armors,
  // accessories, bestlv, combo, damage.
  const std::shared_ptr<MovieClip>& clip() const { return mc_; }
  // The text of a named field of the clip or of a panel ("he1.nametxt"); "" when absent.
  std::string fieldText(const std::string& path) const;

 private:
  std::shared_ptr<TextField> field(const std::string& path) const;
  void fillPanel(const std::string& panel, int32_t kind, int32_t listnum);

  std::shared_ptr<MovieClip> mc_;
};

}  // namespace zen
