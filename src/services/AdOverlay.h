#pragma once
#include <functional>

namespace zen {

class Ad300250;
class Stage;
class Zenfall;

// The full-screen house-advertisement overlays (after a run, at game start). They show
// nothing yet: starting one stops the shared rectangle and closes the overlay on the next
// frame, exactly as if the player had closed it, whatever the rectangle holds.
class AdOverlay {
 public:
  explicit AdOverlay(Ad300250* ad300250) : ad300250_(ad300250) {}
  void start(std::function<void()> closeFunc = nullptr);

 private:
  Ad300250* ad300250_;
};

// The after-run overlay.
class Ad2 : public AdOverlay {
 public:
  Ad2(Stage* st, Zenfall* main, Ad300250* ad300250) : AdOverlay(ad300250) { (void)st, (void)main; }
};

// The game-start overlay.
class Ad2_GameStart : public AdOverlay {
 public:
  Ad2_GameStart(Stage* st, Ad300250* ad300250) : AdOverlay(ad300250) { (void)st; }
  double x = 0, y = 0;
};

}  // namespace zen
