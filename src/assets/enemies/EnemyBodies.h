#pragma once
#include <cstdint>

#include "assets/enemies/EnemyLook.h"
#include "assets/enemies/EnemyRng.h"
#include "assets/enemies/PixelCanvas.h"

namespace zen::enemies {

// Materials and traits shared by the body plans of one picture.
struct Look {
  PixelCanvas& c;
  Rng& rng;
  float tier;   // 0..1
  bool boss;
  float W, H;   // canvas size in art pixels
  int body, belly, accent, eye, glow, dark, metal, gold, gem, white;
  bool glowEyes() const { return tier > 0.45f || boss; }
  bool horns() const { return tier > 0.3f || boss; }
  bool spikes() const { return tier > 0.55f || boss; }
  float X(float f) const { return f * W; }
  float Y(float f) const { return f * H; }
};

// Where a crown or a halo sits: the top centre of the head and its half width.
struct HeadAnchor {
  float x, y, r;
};

HeadAnchor drawFamily(EnemyFamily family, Look& k);
HeadAnchor drawSpecial(EnemyRole role, char variant, Look& k);

// Height over width of each body plan's canvas.
float familyAspect(EnemyFamily family);

// Crowns mark the early bosses and the guardians of the bonus rooms.
void drawCrown(Look& k, const HeadAnchor& a);

}  // namespace zen::enemies
