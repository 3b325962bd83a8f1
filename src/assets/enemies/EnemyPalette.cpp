/*
 * Builds five-shade ramps by bending one colour's hue, saturation and value for each step and
 * passing the result to hsv, which wraps or clamps values that the bending pushes out of range.
 */
#include "assets/enemies/EnemyPalette.h"

#include <algorithm>
#include <cmath>

namespace zen::enemies {

uint32_t hsv(float hue, float sat, float val) {
  // The second fmod wraps negative hues too: -10 becomes 350.
  hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
  sat = std::clamp(sat, 0.0f, 1.0f);
  val = std::clamp(val, 0.0f, 1.0f);
  const float c = val * sat;
  const float hp = hue / 60.0f;
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) { r = c; g = x; }
  else if (hp < 2) { r = x; g = c; }
  else if (hp < 3) { g = c; b = x; }
  else if (hp < 4) { g = x; b = c; }
  else if (hp < 5) { r = x; b = c; }
  else { r = c; b = x; }
  const float m = val - c;
  auto ch = [m](float f) { return uint32_t(std::lround((f + m) * 255.0f)); };
  return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

PixelCanvas::Ramp makeRamp(float hue, float sat, float val) {
  PixelCanvas::Ramp r{};
  // Shift each shade's hue towards 250 (shadow) or 55 (light) by the shortest way round.
  auto toward = [](float h, float target, float amount) {
    // d is the signed turn: from 40 towards 250 it is -150, so the darkest shade, with amount
    // 0.175, lands on 13.75. The middle shade has amount 0 and keeps its hue.
    float d = std::fmod(target - h + 540.0f, 360.0f) - 180.0f;
    return h + d * amount;
  };
  for (int i = 0; i < 5; ++i) {
    const float t = i / 4.0f;
    const float h = t < 0.5f ? toward(hue, 250.0f, (0.5f - t) * 0.35f) : toward(hue, 55.0f, (t - 0.5f) * 0.25f);
    const float s = sat * (1.05f - 0.3f * t) + (t < 0.25f ? 0.08f : 0.0f);
    const float v = val * (0.32f + 0.68f * t) + (t > 0.9f ? 0.08f : 0.0f);
    r[i] = hsv(h, s, std::min(1.0f, v));
  }
  return r;
}

}  // namespace zen::enemies
