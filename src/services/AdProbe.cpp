/*
 * Judges from a snapshot whether a loaded page has anything to show: pageEmpty takes the point set
 * for the slot's kind and compares the colours that colourAt reads there. No state is kept between
 * calls, so the answer is only as fresh as the picture handed in.
 */
#include "services/AdProbe.h"

namespace zen::AdProbe {

namespace {

constexpr Points kBanner{{160, 10},
                         {{{304, 43}, {314, 46}},
                          {{10, 10}, {304, 10}},
                          {{60, 20}, {260, 20}},
                          {{100, 30}, {220, 30}},
                          {{10, 40}, {304, 40}},
                          {{15, 16}, {44, 33}}}};
constexpr Points kRectangle{{140, 10},
                            {{{290, 240}, {299, 249}},
                             {{10, 10}, {240, 53}},
                             {{60, 100}, {210, 100}},
                             {{100, 180}, {180, 180}},
                             {{10, 220}, {240, 220}},
                             {{15, 16}, {44, 33}}}};

}  // namespace

const Points& pointsFor(AdKind kind) { return kind == AdKind::Rectangle ? kRectangle : kBanner; }

uint32_t colourAt(const Image& image, Pt p) { return image.at(p.x, p.y) & 0xFFFFFFu; }

bool pageEmpty(const Image& image, AdKind kind) {
  const Points& pts = pointsFor(kind);
  // A first point outside the picture reads 0, not 3, so a picture too small to hold it never
  // counts as empty.
  if (colourAt(image, pts.first) != 3) return false;
  // Only the sum of a pair is tested: 3 + 3 gives 6 and passes, 0 + 0 fails.
  for (const auto& pair : pts.pairs)
    if (colourAt(image, pair[0]) + colourAt(image, pair[1]) != 6) return false;
  return true;
}

}  // namespace zen::AdProbe
