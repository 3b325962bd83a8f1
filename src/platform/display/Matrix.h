#pragma once
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace zen {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix identityMatrix() { return {}; }
  void identity() { *this = Matrix{}; }
  // These apply after the current transform (the result maps through this one first).
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double radians);
  // this = this followed by m.
  void concat(const Matrix& m);
  // Leaves the matrix unchanged and returns false when it cannot be inverted.
  bool invert();
  Matrix inverted() const;
  Point transformPoint(Point p) const;
  Point deltaTransformPoint(Point p) const;
  // Bounds of the transformed corners of r.
  Rect transformRect(const Rect& r) const;
  // The box of a gradient: the standard gradient square scaled to width x height,
  // rotated and moved so it covers (tx, ty, width, height).
  void createGradientBox(double width, double height, double rotation = 0, double tx = 0,
                         double ty = 0);
  void createBox(double sx, double sy, double rotation = 0, double tx = 0, double ty = 0);
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool operator==(const Matrix&) const = default;
};

// a then b (a point maps through a first).
Matrix operator*(const Matrix& a, const Matrix& b);

}  // namespace zen
