/*
 * Creates the hub, then covers the surplus beside the logical screen with one pair of bars, above
 * and below or left and right. YZurasi later moves the whole content, bars included.
 */
#include "core/Content.h"

#include "core/Const.h"
#include "core/Game.h"
#include "core/Scr.h"
#include "platform/base/Numbers.h"
#include "platform/display/Make.h"

namespace zen {

Content::Content(Zenfall* main) : main_(main) {}
Content::~Content() = default;

int32_t Content::verticalSurplus() {
  return toInt((Scr::FullH - Const::AppH() * Scr::contentScale) / Scr::contentScale + 0.5);
}

int32_t Content::horizontalSurplus() {
  return toInt((Scr::FullW - 640 * Scr::contentScale) / Scr::contentScale + 0.5);
}

void Content::start() {
  ga = make<Game>(main_, this);
  addChild(ga);
  ga->startLoading();
  const int32_t v = verticalSurplus(), h = horizontalSurplus();
  if (v != 0) {
    // Each bar spans the entire surplus plus 2 units, not half of it, since YZurasi can shift all
    // of it to one side. The top bar ends exactly at y = 0, and both bitmaps share one image.
    bar_ = make<BitmapData>(640, v + 2, false, 0xFF000000);
    auto top = addChild(make<Bitmap>(bar_));
    top->setY(-(v + 2));
    auto bottom = addChild(make<Bitmap>(bar_));
    bottom->setY(Const::AppH());
  } else if (h != 0) {
    bar_ = make<BitmapData>(h + 2, Const::AppH(), false, 0xFF000000);
    auto left = addChild(make<Bitmap>(bar_));
    left->setX(-(h + 2));
    auto right = addChild(make<Bitmap>(bar_));
    right->setX(640);
  }
}

void Content::YZurasi(const std::string& umd) {
  if (umd == "u") setY(2 * Scr::ContentY);
  else if (umd == "m" || umd == "d") setY(2 * Scr::ContentY + verticalSurplus());
}

}  // namespace zen
