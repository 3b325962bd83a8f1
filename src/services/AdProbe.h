#pragma once
#include "platform/base/Image.h"
#include "services/AdRequest.h"

namespace zen {

// The pixel probe of a loaded banner or rectangle page. The advertisement server paints a page
// that has nothing to show in the colour 0x000003; the page counts as empty only when the
// first point reads exactly that and each of six pairs of points adds up to twice it.
// Points are screen pixels from the viewport's top-left corner; one outside the picture reads 0.
namespace AdProbe {

struct Pt {
  int x, y;
};
struct Points {
  Pt first;
  Pt pairs[6][2];
};

const Points& pointsFor(AdKind kind);
// The 24-bit colour value at a point (red in the high byte), 0 outside the picture.
uint32_t colourAt(const Image& image, Pt p);
bool pageEmpty(const Image& image, AdKind kind);

}  // namespace AdProbe

}  // namespace zen
