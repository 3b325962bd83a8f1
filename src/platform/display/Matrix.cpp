/*
 * Composes, inverts and applies 2D affine transforms, treating a point as a row vector on the left
 * of the matrix. The product is the base step: scale() and rotate() fill a small matrix and hand
 * it to concat(), so each step acts after those already held. translate() gets the same effect by
 * adding to tx and ty alone.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace zen {

Matrix operator*(const Matrix& m, const Matrix& n) {
  Matrix r;
  r.a = m.a * n.a + m.b * n.c;
  r.b = m.a * n.b + m.b * n.d;
  r.c = m.c * n.a + m.d * n.c;
  r.d = m.c * n.b + m.d * n.d;
  r.tx = m.tx * n.a + m.ty * n.c + n.tx;
  r.ty = m.tx * n.b + m.ty * n.d + n.ty;
  return r;
}

void Matrix::concat(const Matrix& m) { *this = *this * m; }

void Matrix::translate(double dx, double dy) {
  tx += dx;
  ty += dy;
}

void Matrix::scale(double sx, double sy) {
  Matrix s;
  s.a = sx;
  s.d = sy;
  concat(s);
}

void Matrix::rotate(double radians) {
  Matrix r;
  double cs = std::cos(radians), sn = std::sin(radians);
  r.a = cs;
  r.b = sn;
  r.c = -sn;
  r.d = cs;
  concat(r);
}

bool Matrix::invert() {
  double det = a * d - b * c;
  // Refused before a field changes, so inverted(), which ignores the result, returns a plain copy
  // for a matrix such as one with scale 0.
  if (det == 0 || !std::isfinite(det)) return false;
  Matrix r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The move is undone through the inverted linear part: with a = 2 and tx = 10, x = 10 maps to
  // 30, and the inverse gives 0.5 * 30 - 5 = 10.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  *this = r;
  return true;
}

Matrix Matrix::inverted() const {
  Matrix m = *this;
  m.invert();
  return m;
}

Point Matrix::transformPoint(Point p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Point Matrix::deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

Rect Matrix::transformRect(const Rect& r) const {
  // Under rotation or a negative scale a different corner can be the extreme one, so all four are
  // mapped.
  Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

void Matrix::createBox(double sx, double sy, double rotation, double x, double y) {
  double cs = std::cos(rotation), sn = std::sin(rotation);
  // The same result as rotate(), then scale(), then translate() on an identity matrix.
  a = cs * sx;
  b = sn * sy;
  c = -sn * sx;
  d = cs * sy;
  tx = x;
  ty = y;
}

void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
  // The gradient square is 1638.4 units wide, centred on the origin.
  createBox(width / 1638.4, height / 1638.4, rotation, x + width / 2, y + height / 2);
}

}  // namespace zen
