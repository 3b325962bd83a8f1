/*
 * Fits the stage into the drawable at one scale, centred, and maps window points back to stage
 * coordinates by undoing that placement.
 */
#include "platform/app/StageViewport.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

StageViewport StageViewport::fit(int stageW, int stageH, int drawableW, int drawableH) {
  StageViewport v;
  v.stageWidth = stageW;
  v.stageHeight = stageH;
  if (stageW <= 0 || stageH <= 0 || drawableW <= 0 || drawableH <= 0) return v;
  // The smaller ratio lets both sides fit: a 640 by 960 stage in 1280 by 960 gets scale 1, width
  // 640 and x 320.
  v.scale = std::min(double(drawableW) / stageW, double(drawableH) / stageH);
  v.width = std::max(1, toInt(std::round(stageW * v.scale)));
  v.height = std::max(1, toInt(std::round(stageH * v.scale)));
  v.x = (drawableW - v.width) / 2;
  v.y = (drawableH - v.height) / 2;
  return v;
}

void StageViewport::toStage(double windowX, double windowY, int windowW, int windowH,
                            int drawableW, int drawableH, double& stageX, double& stageY) const {
  double px = windowW > 0 ? double(drawableW) / windowW : 1;
  double py = windowH > 0 ? double(drawableH) / windowH : 1;
  // Through the drawn size, not the scale, so the edges map exactly despite rounding.
  double sx = width > 0 && stageWidth > 0 ? double(stageWidth) / width : 1;
  double sy = height > 0 && stageHeight > 0 ? double(stageHeight) / height : 1;
  // Nothing is clamped: a point in the left margin gives a negative stageX.
  stageX = (windowX * px - x) * sx;
  stageY = (windowY * py - y) * sy;
}

}  // namespace zen
