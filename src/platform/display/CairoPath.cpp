/*
 * Translates recorded drawing operations and line settings into Cairo calls. A caller takes a
 * context, its own or the shared one from scratchContext, loads a path with appendGraphicsPath and
 * sets the pen with applyLineStyle. Both are state on the context and stay in force until
 * replaced.
 */
#include "platform/display/CairoPath.h"

namespace zen {

void appendGraphicsPath(cairo_t* cr, const std::vector<Graphics::PathOp>& ops) {
  cairo_new_path(cr);
  double cx = 0, cy = 0;  // current point, for quadratic curves
  for (const auto& op : ops) {
    switch (op.kind) {
      case Graphics::PathOp::Move:
        cairo_move_to(cr, op.v[0], op.v[1]);
        cx = op.v[0], cy = op.v[1];
        break;
      case Graphics::PathOp::Line:
        cairo_line_to(cr, op.v[0], op.v[1]);
        cx = op.v[0], cy = op.v[1];
        break;
      case Graphics::PathOp::Quad: {
        // The quadratic as a cubic: control points 2/3 of the way to the quadratic's.
        double qx = op.v[0], qy = op.v[1], ax = op.v[2], ay = op.v[3];
        // From (0,0) with control (3,3) and end (6,0), the cubic's control points are (2,2) and
        // (4,2).
        cairo_curve_to(cr, cx + 2.0 / 3.0 * (qx - cx), cy + 2.0 / 3.0 * (qy - cy),
                       ax + 2.0 / 3.0 * (qx - ax), ay + 2.0 / 3.0 * (qy - ay), ax, ay);
        cx = ax, cy = ay;
        break;
      }
      case Graphics::PathOp::Cubic:
        cairo_curve_to(cr, op.v[0], op.v[1], op.v[2], op.v[3], op.v[4], op.v[5]);
        cx = op.v[4], cy = op.v[5];
        break;
      case Graphics::PathOp::Close:
        cairo_close_path(cr);
        // Closing moves Cairo's current point back to the subpath's start, and a quadratic that
        // follows must be computed from there.
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &cx, &cy);
        break;
    }
  }
}

void applyLineStyle(cairo_t* cr, const LineStyle& line) {
  cairo_set_line_width(cr, line.thickness > 0 ? line.thickness : 1.0);
  switch (line.caps) {
    case CapsStyle::None: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    case CapsStyle::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case CapsStyle::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
  }
  switch (line.joints) {
    case JointStyle::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case JointStyle::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    case JointStyle::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
  }
  cairo_set_miter_limit(cr, line.miterLimit > 1 ? line.miterLimit : 1);
}

cairo_t* scratchContext() {
  static CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  static CairoPtr cr(cairo_create(surface.get()));
  // The context is shared: a new call discards the previous caller's path. Line style is not
  // reset, so set it before any stroke query.
  cairo_identity_matrix(cr.get());
  cairo_new_path(cr.get());
  return cr.get();
}

}  // namespace zen
