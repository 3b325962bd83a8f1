#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace zen {

class TextField;

// Bitmap operations that turn sheets and text into the bitmaps the game shows. Every
// result is a new bitmap, transparent where nothing was copied; sources are never changed.
class Tool_BitD {
 public:
  static const Point POINT0;
  // The source rectangle of the last cell cut (the block renderer fills it for its copies).
  static Rect BitDRECT;

  // The size x size cell at column tx, row ty.
  static std::shared_ptr<BitmapData> BitDSizeXYExport(const BitmapData& BitD, int32_t size, int32_t tx,
                                                      int32_t ty);
  // Scaled by `scale` on both axes without smoothing (hard pixel edges).
  static std::shared_ptr<BitmapData> BitDScaleExport(const BitmapData& BitD, double scale);
  // The field as it shows (filters included, position ignored), cropped to its visible
  // pixels. Switches the field to the sharper anti-aliasing for small text.
  static std::shared_ptr<BitmapData> TextBitDExport(TextField& tf);
  // Cropped to the pixels whose alpha is not 0. Nothing visible gives a 1 x 1 transparent
  // bitmap (a bitmap cannot be empty), with a line in the trace.
  static std::shared_ptr<BitmapData> BitDMinimizeExport(const BitmapData& BitD);
  // The first kazuM frames of a sheet of Wkazu columns by Hkazu rows.
  static std::vector<std::shared_ptr<BitmapData>> BitDVWHkazuExport(const BitmapData& BitD, int32_t Wkazu,
                                                                    int32_t Hkazu, int32_t kazuM);
  // Frame kazu, counted row by row from the top left.
  static std::shared_ptr<BitmapData> BitDWHkazuExport(const BitmapData& BitD, int32_t Wkazu, int32_t Hkazu,
                                                      int32_t kazu);
  // A disc of radius size with a radial gradient whose position 255 lies 819.2 pixels out.
  static std::shared_ptr<BitmapData> CircleGradeShapeBitDGet(int32_t size, const std::vector<uint32_t>& colors,
                                                             const std::vector<double>& alphas,
                                                             const std::vector<double>& ratios);

 private:
  static std::shared_ptr<BitmapData> cut(const BitmapData& src, double x, double y, int32_t w, int32_t h);
};

}  // namespace zen
