/*
 * Bakes the two title fog bitmaps once and hands out views over their pixels. prepare() can start
 * the work early through ahead(); the first take() moves the finished pair into kept(), and later
 * calls only wrap it.
 */
#include "title/TitleFog.h"

#include "assets/AssetRegistry.h"
#include "platform/base/Ahead.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

namespace zen {

namespace {

// Only the frame thread asks; the pair is made where no one else sees it until taken.
Ahead<TitleFogLayers>& ahead() {
  static Ahead<TitleFogLayers> a;
  return a;
}

// Empty until the first take(). A set layer1 marks the pair as made, so make() fills it even
// without its picture.
TitleFogLayers& kept() {
  static TitleFogLayers k;
  return k;
}

std::shared_ptr<BitmapData> over(const BitmapData& b) { return BitmapData::view(b, 0, 0, b.width(), b.height(), true); }

}  // namespace

TitleFogLayers TitleFog::make() {
  auto& reg = AssetRegistry::instance();
  TitleFogLayers out;
  out.layer1 = std::make_shared<BitmapData>(320, 480, true, 0);
  if (auto f3 = reg.sharedPicture("fog3png")) {
    const BitmapData src(*f3);
    Matrix half;
    half.scale(0.5, 0.5);
    out.layer1->draw(src, half);
    // Only the offset changes, so the second copy keeps the half scale and starts at row 240 of
    // 480.
    half.ty = 240;
    out.layer1->draw(src, half);
  }
  ColorTransform ct1;
  ct1.alphaMultiplier = 0.42;
  ct1.redOffset = ct1.greenOffset = ct1.blueOffset = 150;
  out.layer1->colorTransform(out.layer1->rect(), ct1);

  // The 1x1 fallback keeps layer2 set, as the tint below and take() both dereference it.
  if (auto f1 = reg.sharedPicture("fog1png"))
    out.layer2 = BitmapData::fromImage(*f1);
  else
    out.layer2 = std::make_shared<BitmapData>(1, 1, true, 0);
  ColorTransform ct2;
  ct2.alphaMultiplier = 0.85;
  ct2.redOffset = 100;
  ct2.greenOffset = 80;
  out.layer2->colorTransform(out.layer2->rect(), ct2);
  return out;
}

void TitleFog::prepare() {
  if (!kept().layer1) ahead().start(&TitleFog::make);
}

TitleFogLayers TitleFog::take() {
  TitleFogLayers& k = kept();
  if (!k.layer1) k = ahead().take(&TitleFog::make);
  return {over(*k.layer1), over(*k.layer2)};
}

}  // namespace zen
