#pragma once

namespace zen {

class Game;

// Tells the player, once the game has loaded, what became of the save, with one-button
// dialogs over the title: that it does not reach the device (a data folder or disk that
// cannot be written), so nobody plays a run that is lost at quitting without knowing it; and
// that both copies of it were damaged, so the new save that begins is no surprise, naming the
// folder and the files moved aside that hold what was there.
struct SaveWarning {
  // Shows what applies; true when a dialog was shown.
  static bool showIfNeeded(Game& ga);
};

}  // namespace zen
