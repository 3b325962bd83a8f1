#pragma once

namespace zen {

// Where the stage sits in the window: scaled uniformly to the largest size that fits the
// drawable area (whole or fractional scale), centred, with bars on the spare sides.
struct StageViewport {
  int x = 0, y = 0, width = 0, height = 0;  // drawable pixels
  double scale = 1;
  int stageWidth = 0, stageHeight = 0;

  static StageViewport fit(int stageW, int stageH, int drawableW, int drawableH);

  // A pointer position in window coordinates (points, which differ from drawable pixels
  // on HiDPI screens) to stage coordinates.
  void toStage(double windowX, double windowY, int windowW, int windowH, int drawableW,
               int drawableH, double& stageX, double& stageY) const;
};

}  // namespace zen
