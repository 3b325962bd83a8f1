#pragma once

namespace zen {

class Game;

// Tells the player, once the game has loaded, that the save does not reach the device (a data
// folder that cannot be made or written): a one-button dialog over the title, so nobody plays
// a run that is lost at quitting without knowing it.
struct SaveWarning {
  // Shows the dialog when the last write of the save failed; true when it did.
  static bool showIfNeeded(Game& ga);
};

}  // namespace zen
