#pragma once
#include <memory>
#include <optional>

#include "menu/StMapMenuVar.h"
#include "platform/display/ColorTransform.h"

namespace zen {

class MovieClip;
class StMapMenu_soubi;
class StMapMenu_sutetasu;
class StMapMenu_top;
class WindowBackWallSh;

// The field menu overlay over the field's snapshot: the mosaic backdrop, one window and its
// three pages, one of them attached at a time: the main page `top`, the status allotment
// `sutetasu` and the equipment page `soubi`. Built once; a language change rebuilds the pages.
//
// Pages reach back into the container: a page's BACK calls `top->startf()` (or, for the
// equipment page opened from the results screen, `end3Func()`), and every page is made with
// (hub, container) and opened with its own `start`.
class StMapMenu : public StMapMenuVar {
 public:
  // With equipmentLater the status and equipment pages are left for buildEquipmentPage,
  // which makes the next one missing, so that start-up can make the menu over three frames.
  explicit StMapMenu(Game* ga, bool equipmentLater = false);
  ~StMapMenu() override;
  void buildEquipmentPage();

  // From the field: the main page, with the fade in.
  void start();
  // From the results screen: the equipment page in its results-screen mode, opaque at once,
  // no main page.
  void GameOverStartf();
  // New pages in the current language; the backdrop and the window stay.
  void restart_Lange();
  // The tutorial's hook on the STATUS ALLOTMENT button; the colour is kept for pages built
  // later, so a rebuilt page shows the blink's current colour too.
  void topBV0ColorSet(const ColorTransform& c);

  // The page attached now (nullptr while closed).
  DisplayObject* openPage() const;

  std::shared_ptr<MovieClip> back;
  std::shared_ptr<WindowBackWallSh> window;
  std::shared_ptr<StMapMenu_top> top;
  std::shared_ptr<StMapMenu_sutetasu> sutetasu;
  std::shared_ptr<StMapMenu_soubi> soubi;

 private:
  void buildPages(bool all = true);
  std::optional<ColorTransform> topColor_;
};

}  // namespace zen
