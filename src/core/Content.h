#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zen {

class Game;
class Zenfall;

// The logical screen: holds the hub, with black bars over whatever of the device's screen
// lies outside the 640 x AppH area.
class Content : public Sprite {
 public:
  explicit Content(Zenfall* main);
  ~Content() override;

  // Creates the hub and the bars (after the content is shared, so the hub can know it).
  void start();
  // Moves the content for the banner: "u" up against the top, "m" and "d" down by the
  // vertical surplus; anything else leaves it.
  void YZurasi(const std::string& umd = "m");

  std::shared_ptr<Game> ga;
  // The surplus of the screen beyond the logical one, in logical units.
  static int32_t verticalSurplus();
  static int32_t horizontalSurplus();
  const std::shared_ptr<BitmapData>& barBitmap() const { return bar_; }

 private:
  Zenfall* main_;
  std::shared_ptr<BitmapData> bar_;
};

}  // namespace zen
