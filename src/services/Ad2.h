#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Ad300250;
class MouseEvent;
class Stage;
class Zenfall;

// The post-run overlay: dims the screen, shows the shared rectangle and a drawn close box.
// Built once per process; the offsets are drawn at random then.
class Ad2 : public Sprite {
 public:
  Ad2(Stage* st, Zenfall* main, Ad300250* ad300250);
  ~Ad2() override;

  void start(std::function<void()> closeFunc = nullptr);
  void close();

  Ad300250* ad300250;
  std::function<void()> closeFunc;
  int32_t sy = 0;  // screen pixels
  std::shared_ptr<Sprite> CloseSp;

  // Unit of the close box and the rectangle's offset, from the random draws (below 1).
  static int32_t unit(double r, double contentScale);
  static int32_t offset(double r, int32_t constH, double contentScale);

 private:
  void MMU(MouseEvent& e);
  Stage* st_;
};

}  // namespace zen
