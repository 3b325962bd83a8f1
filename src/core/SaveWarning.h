#pragma once

namespace zen {

class Game;

// Tells the player, once the game has loaded, what became of the save, with one-button
// dialogs over the title: that it does not reach the device (a data folder or disk that
// cannot be written), so nobody plays a run that is lost at quitting without knowing it; and
// that both copies of it were damaged, so the new save that begins is no surprise, naming the
// folder and the files moved aside that hold what was there.
//
// A disk that fills (or fails) during play is told the same way, at the first moment after
// the failed write where the dialog's button can take no tap meant for something else.
struct SaveWarning {
  // Shows what applies; true when a dialog was shown.
  static bool showIfNeeded(Game& ga);

  // Where the game stands, as far as telling goes: the title's top menu and the field while
  // the hero walks are the calm moments; a battle, its pause, the results' count-up, the
  // menus, a load and any passage between screens are not.
  enum class Moment { Elsewhere, TitleTop, FieldWalking };
  // Whether the player is told now that the save does not reach the device. Once for each
  // streak of failed writes (a write that reaches the device again ends the streak, so a
  // later failure is told again), at a calm moment with no dialog open and no finger on the
  // screen, whose lift would land on the new dialog's button.
  static bool tellNow(bool writeFailed, bool toldThisStreak, Moment where, bool dialogOpen, bool fingerDown);
  // Every frame once loaded: shows the dialog when tellNow says so.
  static void tellDuringPlay(Game& ga);
};

}  // namespace zen
