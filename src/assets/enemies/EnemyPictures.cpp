/*
 * Paints an enemy look into an Image, taking size, colours and extras from its role, tier, family
 * and name. The name is found in a shared index, then paint seeds a generator from it, sizes the
 * canvas, mixes the materials, draws the body and adds a crown or aura where they apply. The
 * random draws form one sequence, so adding or reordering one changes those after it.
 */
#include "assets/enemies/EnemyPictures.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "assets/AssetRegistry.h"
#include "assets/enemies/EnemyLook.h"
#include "assets/enemies/EnemyBodies.h"
#include "assets/enemies/EnemyPalette.h"
#include "platform/base/Trace.h"

namespace zen {

namespace {

using namespace enemies;

// Keys and values point into the table behind enemyLooks(), so it must stay alive and unmoved once
// the map is built on first use. If a name occurs twice, emplace keeps the first entry.
const std::unordered_map<std::string_view, const EnemyLook*>& looksByName() {
  static const auto map = [] {
    std::unordered_map<std::string_view, const EnemyLook*> m;
    for (const EnemyLook& s : enemyLooks()) m.emplace(s.name, &s);
    return m;
  }();
  return map;
}

// Xor then multiply for each byte, wrapping at 64 bits, gives a name the same seed on each run;
// renaming an enemy changes its random colours.
uint64_t nameSeed(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) {
    h ^= uint8_t(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Width on the battle screen, in screen pixels, before the art grid rounds it.
float screenWidth(const EnemyLook& s) {
  switch (s.role) {
    case EnemyRole::Zone: return 190 + 150 * s.tier;
    case EnemyRole::Room: return 290;
    case EnemyRole::Boss: return 380 + 170 * s.tier;
    // Reads the seventh character, so Money names must be long enough to have one.
    case EnemyRole::Money: return s.name[6] == 'a' ? 300.0f : s.name[6] == 'b' ? 340.0f : 380.0f;
    case EnemyRole::Treasure: return 260;
    case EnemyRole::Armoury: return 250;
    case EnemyRole::Keeper: return 340;
    case EnemyRole::Weak: return 130;
  }
  return 240;
}

float aspectOf(const EnemyLook& s, char variant) {
  switch (s.role) {
    case EnemyRole::Money: return 0.9f;
    case EnemyRole::Treasure: return 0.9f;
    case EnemyRole::Armoury: return variant <= 'c' ? 1.35f : variant == 'd' ? 1.1f : 1.2f;
    case EnemyRole::Keeper: return 1.05f;
    case EnemyRole::Weak: return 1.0f;
    default: return familyAspect(s.family);
  }
}

Image paint(const EnemyLook& s) {
  Rng rng(nameSeed(s.name));
  const std::string_view name = s.name;
  const char variant = name.back();
  const float scale = std::max(0.5f, s.maxScale);
  // Whole art pixels of about four screen pixels at the scale the battle shows.
  const int k = std::max(1, int(std::lround(4.0f / scale)));
  const float aspect = aspectOf(s, variant);
  float target = std::min(600.0f, screenWidth(s));
  // Caps the height at 560 through the width. A Zone enemy of tier 0, scale 1 and aspect 1 keeps
  // target 190; k is 4 and artW is 47 - 6 = 41.
  target = std::min(target, 560.0f / aspect);
  // The canvas leaves three art pixels all round for the outline and the aura.
  const int artW = std::max(16, int(target / (scale * k)) - 6);
  const int artH = std::max(16, int(std::lround(artW * aspect)));
  PixelCanvas c(artW, artH);

  const float t = s.tier;
  // A fixed hue skips this draw, which shifts the draws that follow.
  const float hue = s.hue >= 0 ? float(s.hue) : rng.range(0, 360);
  const float sat = rng.range(0.45f, 0.75f);
  const float val = std::max(0.5f, 0.95f - 0.35f * t + rng.range(-0.05f, 0.05f));
  const float accentHue = t < 0.4f ? 40.0f : (rng.chance(0.5f) ? hue + 180 : (rng.chance(0.5f) ? 355.0f : 275.0f));
  const float glowHue = s.family == EnemyFamily::Elemental ? hue : (t < 0.45f ? 55.0f : rng.range(-10.0f, 20.0f));
  // Braces evaluate left to right, so belly's random hue is drawn at a fixed point. The materials
  // must follow the field order of Look, as all ten are plain ints.
  Look look{c, rng, t, s.role == EnemyRole::Boss, float(artW), float(artH),
            c.material(makeRamp(hue, sat, val)),
            c.material(makeRamp(hue + rng.range(25, 55), sat * 0.55f, std::min(1.0f, val + 0.1f))),
            c.material(t < 0.4f ? makeRamp(40, 0.22f, 0.92f) : makeRamp(accentHue, 0.55f, 0.62f)),
            c.material(makeRamp(250, 0.5f, 0.2f)),
            c.material(makeRamp(glowHue, 0.75f, 1.0f), true),
            c.material(makeRamp(255, 0.45f, 0.22f)),
            c.material(t < 0.6f ? makeRamp(215, 0.12f, 0.82f) : makeRamp(265, 0.22f, 0.6f)),
            c.material(makeRamp(45, 0.78f, 0.97f)),
            c.material(makeRamp(hue + 180, 0.7f, 0.92f)),
            c.material(makeRamp(50, 0.07f, 0.98f))};
  if (s.family == EnemyFamily::Elemental) {
    look.body = c.material(makeRamp(hue, 0.8f, 0.9f), true);
    look.belly = c.material(makeRamp(hue + 25, 0.55f, 1.0f), true);
    look.glow = c.material(makeRamp(hue + 45, 0.25f, 1.0f), true);
  }

  HeadAnchor head{};
  switch (s.role) {
    case EnemyRole::Zone:
    case EnemyRole::Boss:
    case EnemyRole::Room: head = drawFamily(s.family, look); break;
    default: head = drawSpecial(s.role, variant, look); break;
  }
  // The crown needs the anchor that the body drawing returns.
  if (s.role == EnemyRole::Room || (s.role == EnemyRole::Boss && t < 0.55f) ||
      (s.role == EnemyRole::Money && variant == 'c')) {
    drawCrown(look, head);
  }
  // The first match wins: a Boss of tier 0.9 gets 0x90 in the top byte, not 0x50. With no match,
  // aura stays 0.
  uint32_t aura = 0;
  if (s.role == EnemyRole::Boss) aura = 0x90000000u | hsv(glowHue, 0.8f, 1.0f);
  else if (s.role == EnemyRole::Keeper || s.role == EnemyRole::Money) aura = 0x70000000u | hsv(50, 0.6f, 1.0f);
  else if (t > 0.8f) aura = 0x50000000u | hsv(glowHue, 0.8f, 1.0f);
  return c.render(k, aura);
}

}  // namespace

bool EnemyPictures::has(const std::string& name) { return looksByName().count(name) != 0; }

std::optional<Image> EnemyPictures::make(const std::string& name) {
  const auto& m = looksByName();
  const auto it = m.find(name);
  if (it == m.end()) {
    Trace::line("エラー:敵の絵がない " + name);
    return std::nullopt;
  }
  return paint(*it->second);
}

std::vector<std::string> EnemyPictures::names() {
  std::vector<std::string> n;
  for (const EnemyLook& s : enemyLooks()) n.emplace_back(s.name);
  return n;
}

void EnemyPictures::registerAll(AssetRegistry& registry) {
  for (const EnemyLook& s : enemyLooks()) {
    // The lambda captures nothing and finds its look when called; an unknown name yields an empty
    // Image without make's trace line.
    registry.addPicture(s.name, [](std::string_view name) {
      const auto& m = looksByName();
      const auto it = m.find(name);
      return it == m.end() ? Image() : paint(*it->second);
    });
  }
}

}  // namespace zen
