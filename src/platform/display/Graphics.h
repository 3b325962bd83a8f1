#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace zen {

class BitmapData;

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class CapsStyle { None, Round, Square };
enum class JointStyle { Round, Miter, Bevel };
enum class LineScaleMode { Normal, None, Vertical, Horizontal };

struct SolidFill {
  uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1;
};

// Colours 0xRRGGBB with their alphas, at ratios 0 (start of the box) to 255 (end). The
// matrix maps the standard gradient square (-819.2..819.2 on both axes) into local space.
struct GradientFill {
  GradientType type = GradientType::Linear;
  std::vector<uint32_t> colors;
  std::vector<double> alphas;
  std::vector<double> ratios;
  Matrix matrix;
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPointRatio = 0;
};

struct BitmapFill {
  std::shared_ptr<BitmapData> bitmap;
  Matrix matrix;
  bool repeat = true;
  bool smooth = false;
};

using FillStyle = std::variant<SolidFill, GradientFill, BitmapFill>;

struct LineStyle {
  double thickness = 0;  // 0: a hairline one pixel wide at any scale
  uint32_t color = 0;
  double alpha = 1;
  bool pixelHinting = false;
  LineScaleMode scaleMode = LineScaleMode::Normal;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
  std::optional<GradientFill> gradient;  // lineGradientStyle
};

// The vector drawing of a Shape or Sprite, kept as a command list that the renderer plays.
// Fills are even-odd and close themselves; each beginFill ends the previous fill. Lines are
// stroked with the style current when each segment was drawn, over the fill they belong to.
class Graphics {
 public:
  static constexpr double kNoLine = std::numeric_limits<double>::quiet_NaN();

  void clear();
  void beginFill(uint32_t color, double alpha = 1.0);
  // No matrix: the standard 1638.4-unit gradient square centred on the origin.
  void beginGradientFill(GradientType type, std::vector<uint32_t> colors,
                         std::vector<double> alphas, std::vector<double> ratios,
                         std::optional<Matrix> matrix = std::nullopt,
                         SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
  void beginBitmapFill(std::shared_ptr<BitmapData> bitmap,
                       std::optional<Matrix> matrix = std::nullopt, bool repeat = true,
                       bool smooth = false);
  void endFill();
  // A NaN thickness (the default) turns lines off.
  void lineStyle(double thickness = kNoLine, uint32_t color = 0, double alpha = 1.0,
                 bool pixelHinting = false, LineScaleMode scaleMode = LineScaleMode::Normal,
                 CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                 double miterLimit = 3);
  // Gives the current line style a gradient in place of its colour.
  void lineGradientStyle(GradientType type, std::vector<uint32_t> colors,
                         std::vector<double> alphas, std::vector<double> ratios,
                         std::optional<Matrix> matrix = std::nullopt,
                         SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
  void drawRect(double x, double y, double width, double height);
  // ellipseHeight NaN: the same as ellipseWidth.
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);

  // Changes with every command; the renderer keys its cached pixels on it.
  uint64_t revision() const { return revision_; }
  bool empty() const { return commands_.empty(); }

  // The played-back form: fills and strokes in painting order.
  struct PathOp {
    enum Kind { Move, Line, Quad, Cubic, Close } kind;
    double v[6];
  };
  struct Layer {
    bool isStroke = false;
    FillStyle fill;
    LineStyle line;
    std::vector<PathOp> path;
  };
  const std::vector<Layer>& layers() const;

  // Local bounds of the drawing, with or without the width of lines.
  Rect bounds(bool withStrokes = true) const;
  // Inside a fill (even-odd) or on a line, in local coordinates. An alpha-0 fill counts.
  bool hitTest(Point local) const;

 private:
  struct BeginFill { FillStyle fill; };
  struct EndFill {};
  struct SetLine { std::optional<LineStyle> line; };
  struct LineGradient { GradientFill gradient; };
  struct Path { std::vector<PathOp> ops; bool closedShape; };
  using Command = std::variant<BeginFill, EndFill, SetLine, LineGradient, Path>;

  void push(Command c);
  void compile() const;

  std::vector<Command> commands_;
  uint64_t revision_ = 1;
  mutable bool compiled_ = false;
  mutable std::vector<Layer> layers_;
  mutable std::optional<Rect> boundsFill_, boundsStroke_;
};

}  // namespace zen
