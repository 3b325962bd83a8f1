#pragma once
#include <functional>

#include "platform/app/GameRoot.h"
#include "platform/base/Image.h"
#include "platform/app/LaunchOptions.h"

namespace zen {

// The game in an SDL window: the stage letterboxed at the largest scale that fits, drawn
// at the window's real pixel density, ticked at the stage's frame rate and presented at
// the display's pace. The mouse is the finger; the keyboard and the input method type into
// the focused text field; losing focus or minimising deactivates the stage.
class WindowRunner {
 public:
  WindowRunner(const LaunchOptions& options, GameRootFactory factory);
  int run();

  // The window's icon, drawn at the size asked for (the program sets it once, before run).
  static void setIcon(std::function<Image(int size)> icon);

 private:
  LaunchOptions options_;
  GameRootFactory factory_;
};

}  // namespace zen
