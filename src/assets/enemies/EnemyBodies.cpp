/*
 * Draws enemies as layers of simple shapes on a pixel canvas, with one body plan per family and a
 * further set for special encounters. drawFamily and drawSpecial choose the plan, and some plans
 * first roll k.rng and may hand over to a sibling plan. A plan paints from back to front, because
 * later shapes cover earlier ones, and returns a HeadAnchor telling where a crown belongs, which
 * drawCrown can use afterwards. Tier, boss, spikes, horns and glowing eyes in the Look vary the
 * details. Random rolls are taken in sequence, so adding, removing or moving one changes the
 * figures that follow from it.
 */
#include "assets/enemies/EnemyBodies.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zen::enemies {

namespace {

using Pt = PixelCanvas::Pt;
constexpr float kPi = 3.14159265f;

// A pair of eyes around cx; fearsome ones glow with a slit pupil.
void eyes(Look& k, float cx, float cy, float r, float gap, bool one = false) {
  // The floor keeps eyes visible on small sprites: a requested radius of 0.7 is drawn as 1.2. The
  // gap isn't widened to match, so a very small gap can make the two eyes touch.
  r = std::max(r, 1.2f);
  for (int s = -1; s <= 1; s += 2) {
    // With one set, only the pass for s = -1 draws, and the eye sits on cx itself. The gap is then
    // ignored, which is why the heads seen from the side pass 0 for it.
    if (one && s > 0) break;
    const float x = one ? cx : cx + s * gap;
    if (k.glowEyes()) {
      k.c.ellipse(x, cy, r * 1.1f, r * 0.8f, k.glow, 0.3f);
      // The slit is one pixel wide and runs 0.6r above and below the centre, so it stays inside
      // the glow, which reaches 0.8r.
      k.c.rect(x - 0.5f, cy - r * 0.6f, 1.0f, r * 1.2f, k.dark, -0.5f);
    } else {
      k.c.ellipse(x, cy, r, r * 1.1f, k.white, 0.3f);
      // Both pupils move the same way, a little left and down, so the two eyes look in one
      // direction instead of squinting. The bright pixel goes on last, at the upper left, so that
      // it isn't covered.
      k.c.ellipse(x - r * 0.15f, cy + r * 0.1f, r * 0.55f, r * 0.65f, k.dark, -0.3f);
      k.c.dot(int(x - r * 0.45f), int(cy - r * 0.45f), k.white, 1.0f);
    }
  }
}

// A row of pointed teeth hanging from y (or standing on it when up).
void teeth(Look& k, float x0, float x1, float y, float h, int n, bool up = false) {
  // At least two teeth are drawn, which also keeps the division below away from zero.
  n = std::max(n, 2);
  // The teeth share the span without gaps: from 0 to 20 with n = 5, each is 4 wide and has its tip
  // in the middle of its base.
  const float w = (x1 - x0) / n;
  for (int i = 0; i < n; ++i) {
    const float a = x0 + i * w;
    const float tip = up ? y - h : y + h;
    k.c.polygon({{a, y}, {a + w, y}, {a + w * 0.5f, tip}}, k.white, 0.2f);
  }
}

// Two horns rising from (cx +- gap, y), curving outwards.
void horns(Look& k, float cx, float y, float gap, float len, float width, int mat) {
  for (int s = -1; s <= 1; s += 2) {
    // s mirrors the horn. With cx 50, y 30, gap 5 and len 10, the right horn starts at 55, bends
    // at (59.5, 24) and ends at (62.5, 19.5); the left one ends at 37.5.
    const float bx = cx + s * gap;
    const float mx = bx + s * len * 0.45f, my = y - len * 0.6f;
    const float tx = bx + s * len * 0.75f, ty = y - len * 1.05f;
    k.c.polygon({{bx - width, y}, {bx + width, y}, {mx + s * width * 0.3f, my}, {tx, ty},
                 {mx - s * width * 0.5f, my + width * 0.2f}},
                mat, 0.1f);
  }
}

// Pointed spikes standing along a line from (x0, y0) to (x1, y1).
void spikes(Look& k, float x0, float y0, float x1, float y1, float h, int n, int mat) {
  for (int i = 0; i < n; ++i) {
    // The line is cut into n equal pieces, each the base of one triangle. Tips point straight up
    // from the middle of a piece even when the line slopes. The callers mostly draw spikes before
    // the body, so that the body hides the bases.
    const float t0 = float(i) / n, t1 = float(i + 1) / n, tm = (t0 + t1) / 2;
    const float ax = x0 + (x1 - x0) * t0, ay = y0 + (y1 - y0) * t0;
    const float bx = x0 + (x1 - x0) * t1, by = y0 + (y1 - y0) * t1;
    const float mx = x0 + (x1 - x0) * tm, my = y0 + (y1 - y0) * tm;
    k.c.polygon({{ax, ay}, {bx, by}, {mx, my - h}}, mat, 0.15f);
  }
}

void crown(Look& k, const HeadAnchor& a) {
  // w is half the crown's width and comes from the anchor's r, with a floor of 4 so that it can
  // still be made out on a small head. With r = 10, w is 9 and h is 6.3.
  const float w = std::max(a.r * 0.9f, 4.0f), h = w * 0.7f;
  // The base lies slightly below the anchor point, so the crown sits down on the head and doesn't
  // hover above it. The middle point rises to 1.1h and the two outer ones to h.
  const float x0 = a.x - w, x1 = a.x + w, y = a.y + h * 0.2f;
  k.c.polygon({{x0, y}, {x1, y}, {x1, y - h}, {a.x + w * 0.5f, y - h * 0.45f}, {a.x, y - h * 1.1f},
               {a.x - w * 0.5f, y - h * 0.45f}, {x0, y - h}},
              k.gold, 0.2f);
  k.c.ellipse(a.x, y - h * 0.35f, std::max(1.0f, w * 0.18f), std::max(1.0f, w * 0.18f), k.gem, 0.3f);
}

// ---- body plans -------------------------------------------------------------------------

HeadAnchor slime(Look& k) {
  const float cx = k.X(0.5f), base = k.Y(0.96f);
  const float rx = k.X(0.42f), ry = k.Y(0.5f);
  // Spikes go first: their base line lies inside the dome drawn later, so only the tips show.
  if (k.spikes()) spikes(k, cx - rx * 0.8f, base - ry * 1.1f, cx + rx * 0.8f, base - ry * 1.1f, ry * 0.35f, 5, k.accent);
  // A wide foot narrowing upwards makes the slime spread on the ground; the dome ellipse below
  // covers its upper edge.
  k.c.polygon({{cx - rx * 1.08f, base}, {cx + rx * 1.08f, base}, {cx + rx * 0.9f, base - ry * 0.45f},
               {cx - rx * 0.9f, base - ry * 0.45f}},
              k.body, -0.1f);
  if (k.rng.chance(0.4f))  // drop-shaped, pointed at the top
    k.c.polygon({{cx - rx * 0.55f, base - ry * 0.95f}, {cx + rx * 0.55f, base - ry * 0.95f}, {cx + rx * 0.1f, base - ry * 1.45f},
                 {cx - rx * 0.05f, base - ry * 1.5f}},
                k.body, 0.15f);
  // The dome is centred 0.62ry above the ground with the same half height, so its top lies at
  // 1.24ry. The anchor returned at the end, 1.25ry up, therefore rests on the dome even when the
  // pointed tip rises higher.
  k.c.ellipse(cx, base - ry * 0.62f, rx, ry * 0.62f, k.body);
  k.c.ellipse(cx - rx * 0.45f, base - ry * 0.95f, rx * 0.22f, ry * 0.12f, k.belly, 0.6f);
  if (k.horns()) horns(k, cx, base - ry * 1.05f, rx * 0.45f, ry * 0.55f, rx * 0.12f, k.accent);
  const float ey = base - ry * 0.62f;
  eyes(k, cx, ey, rx * 0.13f, rx * 0.33f);
  // The mouth and the teeth use the same limit of 0.25: a slime above it gets a mouth twice as
  // tall, which gives the row of teeth room to hang in.
  k.c.ellipse(cx, ey + ry * 0.28f, rx * 0.3f, ry * (k.tier > 0.25f ? 0.14f : 0.07f), k.dark, -0.4f);
  if (k.tier > 0.25f) teeth(k, cx - rx * 0.28f, cx + rx * 0.28f, ey + ry * 0.18f, ry * 0.09f, 5);
  // Drips at the foot.
  for (int i = 0; i < 3; ++i) {
    // The three drips stand at -0.6, 0 and 0.6 of rx, each moved by a roll of up to two pixels, so
    // the foot doesn't look too even.
    const float x = cx + (i - 1) * rx * 0.6f + k.rng.range(-2, 2);
    k.c.ellipse(x, base - 1, rx * 0.12f, ry * 0.08f, k.body, -0.1f);
  }
  return {cx, base - ry * 1.25f, rx * 0.4f};
}

HeadAnchor beast(Look& k) {
  const float g = k.Y(0.96f);
  // The proportions are rolled here, before anything is drawn, because legs, tail, head and mane
  // are all measured from them. The animal faces left: its head is placed at 0.24 and its trunk at
  // 0.58.
  const float bx = k.X(0.58f), by = k.Y(k.rng.range(0.5f, 0.6f)), brx = k.X(k.rng.range(0.25f, 0.31f)), bry = k.Y(k.rng.range(0.17f, 0.24f));
  const float hx = k.X(0.24f), hy = k.Y(k.rng.range(0.36f, 0.46f)), hr = k.X(k.rng.range(0.12f, 0.16f));
  const bool tusks = k.rng.chance(0.4f);
  // The distance from the middle of the trunk to the ground; it scales the height of the paws,
  // which never go below 2 pixels.
  const float leg = g - by;
  // Far legs and tail first.
  k.c.capsule(bx + brx * 0.7f, by, bx + brx * 0.75f, g - 1, brx * 0.16f, brx * 0.12f, k.body, -0.25f);
  // The far legs are drawn before the trunk and with a different shade value, while the near pair
  // comes after it. Swapping the order would put all four legs in front.
  k.c.capsule(bx - brx * 0.55f, by, bx - brx * 0.6f, g - 1, brx * 0.16f, brx * 0.12f, k.body, -0.25f);
  // The tail's end rises between 1.4 and 2.2 times bry above the middle of the trunk, depending on
  // the roll.
  k.c.capsule(bx + brx * 0.9f, by - bry * 0.3f, k.X(0.97f), by - bry * (1.4f + k.rng.range(0, 0.8f)), bry * 0.22f, bry * 0.1f, k.body);
  if (k.spikes()) spikes(k, bx - brx * 0.8f, by - bry * 0.85f, bx + brx * 0.8f, by - bry * 0.85f, bry * 0.6f, 6, k.accent);
  k.c.ellipse(bx, by, brx, bry, k.body);
  k.c.ellipse(bx, by + bry * 0.45f, brx * 0.75f, bry * 0.45f, k.belly);
  k.c.capsule(bx + brx * 0.55f, by + bry * 0.3f, bx + brx * 0.6f, g - 1, brx * 0.18f, brx * 0.14f, k.body);
  k.c.capsule(bx - brx * 0.7f, by + bry * 0.3f, bx - brx * 0.75f, g - 1, brx * 0.18f, brx * 0.14f, k.body);
  for (float fx : {bx + brx * 0.6f, bx - brx * 0.75f})
    k.c.ellipse(fx - brx * 0.05f, g - 2, brx * 0.2f, std::max(2.0f, leg * 0.12f), k.dark, 0.2f);
  // A spiky mane behind the head for the fiercer ones.
  if (k.tier > 0.3f) {
    std::vector<Pt> mane;
    for (int i = 0; i < 14; ++i) {
      // Even points lie at 1.45hr and odd ones at hr, so 14 points make a star with seven tips.
      // Its centre is moved right by 0.4hr, towards the trunk, so that it frames the back of the
      // head.
      const float a = i * 2 * kPi / 14, r = (i % 2 ? 1.0f : 1.45f) * hr;
      mane.push_back({hx + hr * 0.4f + std::cos(a) * r, hy + std::sin(a) * r * 0.95f});
    }
    k.c.polygon(mane, k.accent, -0.1f);
  }
  // Ears.
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{hx + s * hr * 0.6f - hr * 0.3f, hy - hr * 0.5f}, {hx + s * hr * 0.6f + hr * 0.3f, hy - hr * 0.5f},
                 {hx + s * hr * 0.7f, hy - hr * 1.5f}},
                k.body);
  k.c.ellipse(hx, hy, hr, hr * 0.9f, k.body);
  // Muzzle and nose are stepped to the left of the head's centre, with the nose furthest out; the
  // teeth and the tusks are placed against the same hr.
  k.c.ellipse(hx - hr * 0.75f, hy + hr * 0.35f, hr * 0.55f, hr * 0.42f, k.belly);
  k.c.ellipse(hx - hr * 1.2f, hy + hr * 0.2f, hr * 0.16f, hr * 0.13f, k.dark, 0.2f);
  if (k.tier > 0.15f) teeth(k, hx - hr * 1.15f, hx - hr * 0.5f, hy + hr * 0.72f, hr * 0.3f, 3);
  if (tusks)
    k.c.polygon({{hx - hr * 0.9f, hy + hr * 0.5f}, {hx - hr * 0.6f, hy + hr * 0.55f}, {hx - hr * 1.35f, hy - hr * 0.3f}}, k.white, 0.2f);
  if (k.horns()) horns(k, hx, hy - hr * 0.6f, hr * 0.4f, hr * 1.1f, hr * 0.18f, k.accent);
  // Seen from the side, so a single eye is drawn.
  eyes(k, hx - hr * 0.25f, hy - hr * 0.15f, hr * 0.2f, 0, true);
  return {hx, hy - hr * 1.1f, hr * 0.6f};
}

HeadAnchor bird(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float by = k.Y(0.58f), brx = k.X(0.17f), bry = k.Y(0.25f);
  // One roll decides between two birds that share wings, tail, talons and trunk. The owl gets
  // short wings and a face of discs, and leaves the function early; the other bird gets a crest
  // and a longer beak.
  const bool owl = k.rng.chance(0.4f);
  // An owl's wing reaches 0.55 of the half width. For the other bird the share starts at 0.8 and
  // grows with tier, so a tier of 0.5 gives 0.9.
  const float span = k.X(0.5f) * (owl ? 0.55f : 0.8f + 0.2f * k.tier);
  for (int s = -1; s <= 1; s += 2) {
    // The outline starts at the shoulder, goes out to the wing tip and comes back along the lower
    // edge in the loop below.
    std::vector<Pt> wing = {{cx + s * brx * 0.5f, by - bry * 0.6f}, {cx + s * span, by - bry * 1.55f},
                            {cx + s * span * 0.98f, by - bry * 0.9f}};
    const int feathers = 4;
    for (int i = 0; i <= feathers; ++i) {
      const float t = float(i) / feathers;
      // The lower edge runs inwards from 0.95 to 0.4 of the span. Odd points hang 0.22bry lower
      // than the line between their neighbours, which gives the edge its feathered zigzag.
      wing.push_back({cx + s * (span * (0.95f - 0.55f * t)), by - bry * (0.6f - 0.75f * t) + (i % 2) * bry * 0.22f});
    }
    k.c.polygon(wing, k.body, 0.05f);
    k.c.polygon({{cx + s * brx * 0.5f, by - bry * 0.55f}, {cx + s * span * 0.8f, by - bry * 1.25f},
                 {cx + s * span * 0.55f, by - bry * 0.55f}},
                k.accent, 0.1f);
  }
  // Tail fan and talons.
  k.c.polygon({{cx - brx * 0.6f, by + bry * 0.6f}, {cx + brx * 0.6f, by + bry * 0.6f}, {cx + brx * 1.1f, g - 2},
               {cx, g - bry * 0.25f}, {cx - brx * 1.1f, g - 2}},
              k.accent, -0.1f);
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx + s * brx * 0.4f, by + bry * 0.7f, cx + s * brx * 0.5f, g - 3, 1.5f, 1.2f, k.gold);
    k.c.polygon({{cx + s * brx * 0.5f - 3, g - 3}, {cx + s * brx * 0.5f + 3, g - 3}, {cx + s * brx * 0.5f, g}}, k.dark);
  }
  // The trunk comes after wings, tail and legs, so it covers the places where they join it.
  k.c.ellipse(cx, by, brx, bry, k.body);
  k.c.ellipse(cx, by + bry * 0.25f, brx * 0.7f, bry * 0.65f, k.belly);
  // The owl's head is larger and set lower, so that it seems to have no neck.
  const float hy = by - bry * (owl ? 0.9f : 1.05f), hr = brx * (owl ? 1.05f : 0.85f);
  if (owl) {
    for (int s = -1; s <= 1; s += 2)
      k.c.polygon({{cx + s * hr * 0.3f, hy - hr * 0.6f}, {cx + s * hr * 0.9f, hy - hr * 0.5f}, {cx + s * hr * 0.95f, hy - hr * 1.4f}}, k.accent);
    k.c.ellipse(cx, hy, hr, hr * 0.9f, k.body);
    for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * hr * 0.42f, hy - hr * 0.05f, hr * 0.38f, hr * 0.38f, k.belly, 0.2f);
    k.c.polygon({{cx - hr * 0.15f, hy + hr * 0.15f}, {cx + hr * 0.15f, hy + hr * 0.15f}, {cx, hy + hr * 0.55f}}, k.gold, 0.1f);
    eyes(k, cx, hy - hr * 0.05f, hr * 0.22f, hr * 0.42f);
    return {cx, hy - hr * 0.9f, hr * 0.7f};
  }
  // The crest is three feathers, the middle one taller: 1.9hr against 1.6hr. The head is drawn
  // afterwards and hides their roots.
  if (k.tier > 0.2f)
    for (int i = -1; i <= 1; ++i)
      k.c.polygon({{cx + i * hr * 0.4f - hr * 0.2f, hy - hr * 0.6f}, {cx + i * hr * 0.4f + hr * 0.2f, hy - hr * 0.6f},
                   {cx + i * hr * 0.8f, hy - hr * (1.6f + 0.3f * (i == 0))}},
                  k.accent);
  k.c.ellipse(cx, hy, hr, hr * 0.9f, k.body);
  k.c.polygon({{cx - hr * 0.35f, hy + hr * 0.1f}, {cx + hr * 0.35f, hy + hr * 0.1f}, {cx, hy + hr * (k.tier > 0.4f ? 1.1f : 0.8f)}},
              k.gold, 0.1f);
  eyes(k, cx, hy - hr * 0.2f, hr * 0.22f, hr * 0.45f);
  return {cx, hy - hr * 0.9f, hr * 0.7f};
}

HeadAnchor spider(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float ay = k.Y(0.5f), ar = k.X(0.24f);
  const float hy = k.Y(0.66f), hr = k.X(0.14f);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      const float y0 = hy - hr * 0.3f + i * hr * 0.25f;
      // Knees move outwards and down from one leg to the next: 0.30 to 0.42 across and 0.30 to
      // 0.54 down. Spreading them this way keeps the four legs of a side apart.
      const float kx = cx + s * k.X(0.3f + 0.04f * i), ky = k.Y(0.3f + 0.08f * i);
      k.c.capsule(cx + s * hr * 0.5f, y0, kx, ky, 1.8f, 1.4f, k.body, -0.15f);
      // The lower leg begins at the point where the upper one ended, and all eight feet end on the
      // same ground line.
      k.c.capsule(kx, ky, cx + s * k.X(0.36f + 0.035f * i), g - 1, 1.4f, 0.8f, k.body, -0.15f);
    }
  k.c.ellipse(cx, ay, ar, ar * 0.85f, k.body);
  k.c.polygon({{cx, ay - ar * 0.5f}, {cx + ar * 0.3f, ay}, {cx, ay + ar * 0.45f}, {cx - ar * 0.3f, ay}}, k.gem, 0.1f);
  if (k.spikes()) spikes(k, cx - ar * 0.8f, ay - ar * 0.6f, cx + ar * 0.8f, ay - ar * 0.6f, ar * 0.3f, 5, k.accent);
  k.c.ellipse(cx, hy, hr, hr * 0.8f, k.belly);
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{cx + s * hr * 0.15f, hy + hr * 0.5f}, {cx + s * hr * 0.55f, hy + hr * 0.4f}, {cx + s * hr * 0.2f, hy + hr * 1.3f}}, k.white);
  for (int i = 0; i < 4; ++i) {
    // Four eyes in a shallow arch: the inner two are raised by 0.25hr and the outer two by 0.05hr.
    // Their radius has a floor of one pixel so that they survive on small sprites.
    const float ex = cx - hr * 0.45f + i * hr * 0.3f, ey = hy - hr * (i == 1 || i == 2 ? 0.25f : 0.05f);
    k.c.ellipse(ex, ey, std::max(1.0f, hr * 0.12f), std::max(1.0f, hr * 0.12f), k.glowEyes() ? k.glow : k.dark, 0.3f);
  }
  // The abdomen is the highest part of this figure, so the anchor lies on its top edge (its half
  // height is 0.85ar) and not on the head, which hangs lower in front.
  return {cx, ay - ar * 0.85f, hr * 0.7f};
}

HeadAnchor beetle(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float by = k.Y(0.62f), brx = k.X(0.3f), bry = k.Y(0.28f);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) {
      const float y0 = by - bry * 0.3f + i * bry * 0.35f;
      // Both parts of a leg use this knee, set outside the shell at 1.2brx, so that the joint
      // isn't hidden when the shell is drawn over the upper leg.
      const float kx = cx + s * (brx * 1.2f), ky = y0 - bry * 0.1f;
      k.c.capsule(cx + s * brx * 0.6f, y0, kx, ky, 1.8f, 1.5f, k.dark, 0.2f);
      // min holds the foot at the ground line when the leg would otherwise reach further down.
      k.c.capsule(kx, ky, kx + s * 3, std::min(g - 1, ky + bry * 0.7f), 1.5f, 1.0f, k.dark, 0.2f);
    }
  k.c.ellipse(cx, by, brx, bry, k.body);
  // Wing cases parted down the middle, with a sheen.
  k.c.rect(cx - 0.5f, by - bry * 0.8f, 1.2f, bry * 1.7f, k.dark, -0.5f);
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * brx * 0.45f, by - bry * 0.35f, brx * 0.2f, bry * 0.25f, k.belly, 0.5f);
  // The head's centre lies just above the shell's top edge, so the two overlap and no gap opens
  // between them.
  const float hy = by - bry * 1.05f, hr = brx * 0.45f;
  k.c.ellipse(cx, hy, hr, hr * 0.75f, k.accent);
  // The great horn.
  k.c.polygon({{cx - hr * 0.3f, hy - hr * 0.3f}, {cx + hr * 0.3f, hy - hr * 0.3f}, {cx + hr * 0.5f, hy - hr * 1.8f}, {cx + hr * 0.1f, hy - hr * 2.3f},
               {cx - hr * 0.1f, hy - hr * 1.2f}},
              k.accent, 0.2f);
  if (k.horns())
    for (int s = -1; s <= 1; s += 2)
      k.c.polygon({{cx + s * hr * 0.6f, hy}, {cx + s * hr * 0.9f, hy - hr * 0.2f}, {cx + s * hr * 1.3f, hy - hr * 1.0f}}, k.accent);
  eyes(k, cx, hy + hr * 0.05f, hr * 0.2f, hr * 0.5f);
  // The anchor takes the head's own top and ignores the great horn, which rises to 2.3hr, so a
  // crown goes around the foot of the horn.
  return {cx, hy - hr * 0.7f, hr * 0.6f};
}

HeadAnchor insect(Look& k) {
  // The variant is the first roll. 1 and 2 hand the whole drawing to spider or beetle, and their
  // anchor is returned as it is; the remaining value draws the wasp-like insect below.
  const int variant = k.rng.below(3);
  if (variant == 1) return spider(k);
  if (variant == 2) return beetle(k);
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float ay = k.Y(0.7f), ar = k.X(0.2f);
  const float ty = k.Y(0.45f), tr = k.X(0.13f);
  const float hy = k.Y(0.28f), hr = k.X(0.12f);
  // Wings behind.
  for (int s = -1; s <= 1; s += 2) {
    k.c.ellipse(cx + s * ar * 1.2f, ty - tr * 0.4f, ar * 0.9f, tr * 0.8f, k.white, 0.15f);
    k.c.ellipse(cx + s * ar * 1.0f, ty + tr * 0.7f, ar * 0.7f, tr * 0.55f, k.white, 0.05f);
  }
  // Six legs, bent at the knee.
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) {
      const float y0 = ty + (i - 1) * tr * 0.5f;
      // The first pair of knees is raised by 0.6tr and the second by 0.2tr, while the third lies
      // 0.2tr below its hip, so the legs fan out from front to back.
      const float kx = cx + s * (ar * (1.3f + 0.2f * i)), ky = y0 - tr * (0.6f - 0.4f * i);
      k.c.capsule(cx + s * tr * 0.6f, y0, kx, ky, 1.6f, 1.3f, k.dark, 0.2f);
      k.c.capsule(kx, ky, kx + s * ar * 0.25f, std::min(g - 1, ky + ar * (1.0f + 0.3f * i)), 1.3f, 0.8f, k.dark, 0.2f);
    }
  // Stinger, then the striped abdomen.
  k.c.polygon({{cx - ar * 0.3f, ay + k.Y(0.15f)}, {cx + ar * 0.3f, ay + k.Y(0.15f)}, {cx, g}}, k.dark, 0.2f);
  k.c.ellipse(cx, ay, ar, k.Y(0.22f), k.body);
  // The stripes get narrower, 1.7, 1.5 and 1.3 times ar, to follow the tapering abdomen, and are
  // at least one pixel high.
  for (int i = 0; i < 3; ++i)
    k.c.rect(cx - ar * (0.85f - 0.1f * i), ay - k.Y(0.05f) + i * k.Y(0.07f), ar * (1.7f - 0.2f * i), std::max(1.0f, k.Y(0.025f)),
             k.dark, -0.1f);
  k.c.ellipse(cx, ty, tr, tr * 0.9f, k.accent);
  k.c.ellipse(cx, hy, hr, hr * 0.85f, k.body);
  // Antennae and mandibles.
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx + s * hr * 0.4f, hy - hr * 0.6f, cx + s * hr * 1.4f, hy - hr * 2.0f, 1.0f, 0.8f, k.dark);
    k.c.ellipse(cx + s * hr * 1.4f, hy - hr * 2.0f, 1.6f, 1.6f, k.accent);
    if (k.tier > 0.2f)
      k.c.polygon({{cx + s * hr * 0.2f, hy + hr * 0.6f}, {cx + s * hr * 0.7f, hy + hr * 0.4f}, {cx + s * hr * 0.15f, hy + hr * 1.5f}},
                  k.white);
  }
  if (k.spikes()) spikes(k, cx - ar * 0.7f, ay - k.Y(0.15f), cx + ar * 0.7f, ay - k.Y(0.15f), ar * 0.25f, 4, k.accent);
  // The eyes come last, after mandibles and spikes, so nothing covers them.
  eyes(k, cx, hy - hr * 0.05f, hr * 0.28f, hr * 0.45f);
  return {cx, hy - hr * 0.8f, hr * 0.7f};
}

HeadAnchor skeleton(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  const float hy = k.Y(0.2f), hr = k.X(0.16f);
  // All bones use the one white material under this local name; changing it here recolours the
  // whole skeleton, skull and hands included.
  const int bone = k.white;
  // Tattered cape behind.
  if (k.tier > 0.3f) {
    // The outline starts with the two shoulders, left then right, so the hem has to run from right
    // to left to keep the polygon from crossing itself.
    std::vector<Pt> cape = {{cx - k.X(0.18f), k.Y(0.3f)}, {cx + k.X(0.18f), k.Y(0.3f)}};
    // Seven hem points, with the odd ones 0.06 lower, make the torn edge.
    for (int i = 0; i <= 6; ++i) cape.push_back({cx + k.X(0.3f) - i * k.X(0.1f), k.Y(0.85f) + (i % 2) * k.Y(0.06f)});
    k.c.polygon(cape, k.body, -0.2f);
  }
  // Legs and pelvis.
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx + s * k.X(0.06f), k.Y(0.62f), cx + s * k.X(0.1f), k.Y(0.8f), 1.6f, 1.4f, bone);
    k.c.capsule(cx + s * k.X(0.1f), k.Y(0.8f), cx + s * k.X(0.11f), g - 2, 1.4f, 1.3f, bone);
    k.c.ellipse(cx + s * k.X(0.13f), g - 2, k.X(0.06f), 2.0f, bone);
  }
  k.c.ellipse(cx, k.Y(0.6f), k.X(0.11f), k.Y(0.04f), bone, -0.1f);
  k.c.capsule(cx, k.Y(0.3f), cx, k.Y(0.6f), 1.4f, 1.4f, bone, -0.1f);
  for (int i = 0; i < 4; ++i) {
    // Four ribs, each 0.015 shorter per side than the one above, narrow the chest from 0.15 to
    // 0.105.
    const float y = k.Y(0.34f) + i * k.Y(0.05f), w = k.X(0.15f) - i * k.X(0.015f);
    k.c.capsule(cx - w, y + 1, cx + w, y + 1, 1.2f, 1.2f, bone);
  }
  // Arms and weapon.
  const float sx = cx - k.X(0.2f), sy = k.Y(0.33f);
  k.c.capsule(cx + k.X(0.17f), sy, cx + k.X(0.25f), k.Y(0.5f), 1.4f, 1.2f, bone);
  k.c.capsule(cx + k.X(0.25f), k.Y(0.5f), cx + k.X(0.3f), k.Y(0.62f), 1.2f, 1.2f, bone);
  k.c.capsule(cx - k.X(0.17f), sy, sx - k.X(0.08f), k.Y(0.45f), 1.4f, 1.2f, bone);
  // The hand's position, where the forearm ends; either weapon is built around hx, so moving the
  // arm takes the weapon along.
  const float hx = sx - k.X(0.1f), hyy = k.Y(0.46f);
  // The tier is tested first, so a low skeleton gets the sword without using up a roll. The skull
  // and horns that follow take no rolls directly.
  if (k.tier > 0.3f && k.rng.chance(0.5f)) {  // scythe
    k.c.capsule(hx, k.Y(0.9f), hx, k.Y(0.08f), 1.3f, 1.3f, k.dark, 0.3f);
    k.c.polygon({{hx, k.Y(0.08f)}, {hx + k.X(0.35f), k.Y(0.12f)}, {hx + k.X(0.05f), k.Y(0.2f)}}, k.metal, 0.2f);
  } else {  // notched sword
    k.c.polygon({{hx - 1.5f, hyy}, {hx + 1.5f, hyy}, {hx + 1, k.Y(0.05f)}, {hx - 2, k.Y(0.1f)}}, k.metal, 0.2f);
    k.c.rect(hx - 4, hyy - 1, 8, 2, k.accent);
  }
  // The hand is drawn over the weapon, so that it seems to grip it.
  k.c.ellipse(hx, hyy + 1, 2.5f, 2.5f, bone);
  // Skull.
  k.c.ellipse(cx, hy, hr, hr * 0.95f, bone);
  k.c.rect(cx - hr * 0.55f, hy + hr * 0.55f, hr * 1.1f, hr * 0.5f, bone, -0.1f);
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * hr * 0.4f, hy + hr * 0.05f, hr * 0.28f, hr * 0.3f, k.dark, -0.5f);
  // The glow is a smaller disc inside each dark socket, so the sockets must be drawn first and
  // stay visible as a rim around it.
  if (k.glowEyes())
    for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * hr * 0.4f, hy + hr * 0.08f, hr * 0.12f, hr * 0.12f, k.glow, 0.5f);
  k.c.polygon({{cx - 1.5f, hy + hr * 0.45f}, {cx + 1.5f, hy + hr * 0.45f}, {cx, hy + hr * 0.25f}}, k.dark);
  for (int i = 0; i < 4; ++i) k.c.rect(cx - hr * 0.45f + i * hr * 0.28f, hy + hr * 0.7f, 1, hr * 0.3f, k.dark, -0.4f);
  if (k.horns()) horns(k, cx, hy - hr * 0.5f, hr * 0.5f, hr * 0.9f, hr * 0.15f, k.accent);
  return {cx, hy - hr, hr * 0.7f};
}

HeadAnchor ghost(Look& k) {
  const float cx = k.X(0.5f);
  const float top = k.Y(0.08f), rx = k.X(0.34f);
  // The outline goes from the left side along the hem to the right side. Its straight upper edge
  // at 0.45 is hidden by the round head drawn afterwards.
  std::vector<Pt> sheet = {{cx - rx, k.Y(0.45f)}};
  const int waves = 5;
  for (int i = 0; i <= waves * 2; ++i) {
    const float t = float(i) / (waves * 2);
    // Eleven points form the hem. Odd ones are raised by 0.1 to make the folds, and the sine term
    // lowers the middle by up to 0.06, so the hem sags between its ends.
    sheet.push_back({cx - rx * 1.1f + t * rx * 2.2f, k.Y(0.9f) + ((i % 2) ? -k.Y(0.1f) : 0.0f) + std::sin(t * kPi) * k.Y(0.06f)});
  }
  sheet.push_back({cx + rx, k.Y(0.45f)});
  // Chains for the restless ones.
  if (k.tier > 0.4f)
    for (int s = -1; s <= 1; s += 2)
      for (int i = 0; i < 5; ++i)
        k.c.ellipse(cx + s * (rx * 1.05f + i * 2.5f), k.Y(0.55f) + i * k.Y(0.07f), 2.0f, 1.5f, k.metal, 0.2f);
  // The sheet covers the inner ends of the chains, which were drawn before it, so they appear to
  // come from behind.
  k.c.polygon(sheet, k.body, 0.1f);
  k.c.ellipse(cx, top + rx * 0.95f, rx, rx, k.body, 0.1f);
  for (int s = -1; s <= 1; s += 2)
    k.c.capsule(cx + s * rx * 0.8f, k.Y(0.45f), cx + s * rx * 1.35f, k.Y(0.35f), rx * 0.18f, rx * 0.1f, k.body);
  const float ey = top + rx * 0.85f;
  // Without glowing eyes the ghost gets tall dark sockets instead of the usual white eyes with
  // pupils, which would make it look alive.
  if (k.glowEyes()) {
    eyes(k, cx, ey, rx * 0.14f, rx * 0.35f);
  } else {
    for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * rx * 0.35f, ey, rx * 0.12f, rx * 0.2f, k.dark, -0.4f);
  }
  k.c.ellipse(cx, ey + rx * 0.5f, rx * 0.22f, rx * (k.tier > 0.3f ? 0.25f : 0.12f), k.dark, -0.5f);
  if (k.tier > 0.3f) teeth(k, cx - rx * 0.2f, cx + rx * 0.2f, ey + rx * 0.3f, rx * 0.1f, 4);
  // The horns are drawn after the head and are rooted 0.3rx below its top, well inside the
  // outline, so no gap shows between them and the rounded head.
  if (k.horns()) horns(k, cx, top + rx * 0.3f, rx * 0.5f, rx * 0.6f, rx * 0.1f, k.accent);
  return {cx, top, rx * 0.5f};
}

HeadAnchor boulder(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // Feet and arms come before the round trunk, so that it overlaps their inner edges and the
  // stones look piled together.
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * k.X(0.18f), g - k.Y(0.1f), k.X(0.14f), k.Y(0.1f), k.body, -0.15f);
  for (int s = -1; s <= 1; s += 2) {
    k.c.ellipse(cx + s * k.X(0.36f), k.Y(0.4f), k.X(0.12f), k.Y(0.11f), k.body, 0.05f);
    k.c.ellipse(cx + s * k.X(0.4f), k.Y(0.62f), k.X(0.1f), k.Y(0.1f), k.accent);
  }
  k.c.ellipse(cx, k.Y(0.55f), k.X(0.3f), k.Y(0.3f), k.body);
  // Five patches of the second material are scattered by rolls over the trunk, so two boulders
  // rarely look the same. They are drawn before the head, which may cover some of them.
  for (int i = 0; i < 5; ++i)
    k.c.ellipse(cx + k.rng.range(-k.X(0.2f), k.X(0.2f)), k.Y(0.45f) + k.rng.range(0, k.Y(0.25f)), k.X(0.06f), k.Y(0.045f), k.accent, 0.1f);
  if (k.spikes())
    for (int i = -2; i <= 2; ++i)
      k.c.polygon({{cx + i * k.X(0.1f) - k.X(0.04f), k.Y(0.3f)}, {cx + i * k.X(0.1f) + k.X(0.04f), k.Y(0.3f)}, {cx + i * k.X(0.11f), k.Y(0.14f)}}, k.gem, 0.2f);
  const float hy = k.Y(0.32f), hr = k.X(0.13f);
  k.c.ellipse(cx, hy, hr, hr * 0.85f, k.body, 0.1f);
  // These eyes use the glow material without asking glowEyes, so a boulder's eyes are lit at each
  // tier; the floors on the radii keep them more than a pixel wide.
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * hr * 0.4f, hy, std::max(1.2f, hr * 0.18f), std::max(1.0f, hr * 0.15f), k.glow, 0.4f);
  k.c.rect(cx - hr * 0.4f, hy + hr * 0.4f, hr * 0.8f, std::max(1.0f, hr * 0.15f), k.dark, -0.5f);
  return {cx, hy - hr * 0.85f, hr * 0.7f};
}

HeadAnchor golem(Look& k) {
  // The first roll sends about four golems in ten to the boulder plan. Callers that recolour a
  // golem, as money does, must expect either shape.
  if (k.rng.chance(0.4f)) return boulder(k);
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  for (int s = -1; s <= 1; s += 2) k.c.rect(cx + s * k.X(0.15f) - k.X(0.1f), k.Y(0.68f), k.X(0.2f), g - k.Y(0.68f), k.body, -0.15f);
  k.c.polygon({{cx - k.X(0.3f), k.Y(0.25f)}, {cx + k.X(0.3f), k.Y(0.25f)}, {cx + k.X(0.24f), k.Y(0.72f)},
               {cx - k.X(0.24f), k.Y(0.72f)}},
              k.body);
  // Boulder arms.
  for (int s = -1; s <= 1; s += 2) {
    k.c.ellipse(cx + s * k.X(0.33f), k.Y(0.32f), k.X(0.13f), k.Y(0.1f), k.accent);
    k.c.capsule(cx + s * k.X(0.37f), k.Y(0.38f), cx + s * k.X(0.4f), k.Y(0.62f), k.X(0.08f), k.X(0.1f), k.body);
    k.c.ellipse(cx + s * k.X(0.4f), k.Y(0.7f), k.X(0.11f), k.Y(0.09f), k.accent, -0.05f);
  }
  // Glowing core and cracks.
  k.c.ellipse(cx, k.Y(0.47f), k.X(0.07f), k.X(0.07f), k.tier > 0.2f ? k.glow : k.gem, 0.3f);
  // The number of cracks grows with tier: 3 at 0, 5 at 0.5 and 7 at 1. Each is a walk of five
  // dots, one pixel down per step, with a rolled sideways drift of up to 1.5.
  for (int i = 0; i < 3 + int(k.tier * 4); ++i) {
    float x = k.rng.range(cx - k.X(0.22f), cx + k.X(0.22f)), y = k.rng.range(k.Y(0.3f), k.Y(0.65f));
    for (int j = 0; j < 5; ++j) {
      k.c.dot(int(x), int(y), k.dark, 0.1f);
      x += k.rng.range(-1.5f, 1.5f);
      y += 1;
    }
  }
  // Weak golems get four patches along the shoulders in the belly material; from tier 0.3 on they
  // are left out, and so are their rolls.
  if (k.tier < 0.3f)
    for (int i = 0; i < 4; ++i)
      k.c.ellipse(cx + k.rng.range(-k.X(0.25f), k.X(0.25f)), k.Y(0.26f) + k.rng.range(0, 3), k.X(0.05f), k.Y(0.025f), k.belly, 0.2f);
  // Head.
  const float hy = k.Y(0.16f), hw = k.X(0.12f);
  if (k.spikes())
    for (int s = -1; s <= 1; s += 2)
      k.c.polygon({{cx + s * k.X(0.2f), k.Y(0.26f)}, {cx + s * k.X(0.3f), k.Y(0.26f)}, {cx + s * k.X(0.3f), k.Y(0.06f)}}, k.gem, 0.2f);
  // The head is a block laid over the shoulder spikes. A dark visor band goes on it next, and the
  // eyes are set into the band, so these three steps have to stay in this order.
  k.c.rect(cx - hw, hy - hw * 0.8f, hw * 2, hw * 1.7f, k.body, 0.1f);
  k.c.rect(cx - hw * 0.8f, hy - hw * 0.05f, hw * 1.6f, std::max(2.0f, hw * 0.35f), k.dark, -0.5f);
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * hw * 0.45f, hy + hw * 0.12f, std::max(1.2f, hw * 0.18f), std::max(1.0f, hw * 0.14f), k.glow, 0.4f);
  if (k.horns()) horns(k, cx, hy - hw * 0.7f, hw * 0.6f, hw * 0.9f, hw * 0.2f, k.accent);
  return {cx, hy - hw * 0.8f, hw};
}

HeadAnchor dragon(Look& k) {
  const float g = k.Y(0.97f);
  const float bx = k.X(0.58f), by = k.Y(0.6f), brx = k.X(0.24f), bry = k.Y(0.18f);
  const float wx = bx + brx * 0.1f, wy = by - bry * 0.6f;
  const float span = k.Y(0.55f) + k.tier * k.Y(0.08f);
  // A boss has wings without a roll being made; other dragons have them about two times in three.
  // The head's rolls come later, so they are shifted by one between the two cases.
  const bool wings = k.boss || k.rng.chance(0.65f);
  if (wings) {
    // A bat's wing: arm up to the elbow, fingers fanning out, the membrane scalloped between.
    const Pt elbow{wx + brx * 0.05f, wy - span};
    Pt tips[4];
    // The four finger tips come down and in towards the trunk: from 1.45brx across and 0.95 of the
    // span up, to 0.4brx and 0.11.
    for (int i = 0; i < 4; ++i) tips[i] = {wx + brx * (1.45f - 0.35f * i), wy - span * (0.95f - 0.28f * i)};
    std::vector<Pt> wing = {{wx - brx * 0.35f, wy}, elbow, tips[0]};
    for (int i = 1; i < 4; ++i) {
      const Pt a = tips[i - 1], b = tips[i];
      // Between two tips the edge is pulled to a point slightly inwards and below their midpoint,
      // which makes the membrane look stretched between the fingers.
      wing.push_back({(a.first + b.first) / 2 - brx * 0.12f, (a.second + b.second) / 2 + span * 0.04f});
      wing.push_back(b);
    }
    wing.push_back({wx + brx * 0.2f, wy - bry * 0.1f});
    // The membrane is painted before the bones, which would otherwise disappear under it. Finger
    // bones all start at the elbow, and the arm is the thickest stroke.
    k.c.polygon(wing, k.belly, -0.05f);
    for (const Pt& t : tips) k.c.capsule(elbow.first, elbow.second, t.first, t.second, 1.2f, 0.7f, k.accent);
    k.c.capsule(wx - brx * 0.35f, wy, elbow.first, elbow.second, 1.8f, 1.2f, k.accent);
  }
  // Tail.
  k.c.capsule(bx + brx * 0.8f, by + bry * 0.2f, k.X(0.97f), g - bry * 0.5f, bry * 0.45f, bry * 0.12f, k.body, -0.05f);
  k.c.polygon({{k.X(0.95f), g - bry * 0.9f}, {k.X(1.0f), g - bry * 0.2f}, {k.X(0.9f), g - bry * 0.3f}}, k.accent);
  // One hind leg lies behind the trunk; the other two legs are drawn after it, so their upper ends
  // show in front.
  k.c.capsule(bx + brx * 0.5f, by, bx + brx * 0.6f, g - 1, brx * 0.2f, brx * 0.15f, k.body, -0.25f);
  k.c.ellipse(bx, by, brx, bry, k.body);
  k.c.ellipse(bx - brx * 0.1f, by + bry * 0.45f, brx * 0.75f, bry * 0.5f, k.belly, 0.05f);
  k.c.capsule(bx - brx * 0.5f, by + bry * 0.3f, bx - brx * 0.6f, g - 1, brx * 0.22f, brx * 0.16f, k.body);
  k.c.capsule(bx + brx * 0.35f, by + bry * 0.4f, bx + brx * 0.4f, g - 1, brx * 0.22f, brx * 0.16f, k.body);
  // Three small claws per near foot: up makes the triangles stand on the ground line instead of
  // hanging from it.
  for (float fx : {bx - brx * 0.6f, bx + brx * 0.4f}) teeth(k, fx - brx * 0.2f, fx + brx * 0.1f, g - 1, 2.0f, 3, true);
  // Neck and head, facing left.
  const float hx = k.X(0.2f), hy = k.Y(k.rng.range(0.3f, 0.42f)), hr = k.X(k.rng.range(0.1f, 0.13f));
  // The neck narrows from the trunk to the head and ends inside the skull, so the head ellipse
  // painted later hides the joint.
  k.c.capsule(bx - brx * 0.6f, by - bry * 0.3f, hx + hr * 0.4f, hy + hr * 0.3f, bry * 0.45f, hr * 0.55f, k.body);
  // A dragon without wings gets back spikes even when the Look doesn't ask for them, so its back
  // isn't bare.
  if (k.spikes() || !wings) spikes(k, bx - brx * 0.3f, by - bry * 0.95f, bx + brx * 0.7f, by - bry * 0.8f, bry * 0.5f, 4, k.accent);
  if (k.horns()) horns(k, hx + hr * 0.3f, hy - hr * 0.4f, hr * 0.35f, hr * 1.2f, hr * 0.15f, k.accent);
  k.c.ellipse(hx, hy, hr, hr * 0.8f, k.body);
  // The snout overlaps the skull and carries the dark mouth, the teeth and the nostril, each laid
  // over the one before.
  k.c.ellipse(hx - hr * 0.9f, hy + hr * 0.25f, hr * 0.7f, hr * 0.42f, k.body, 0.05f);
  k.c.ellipse(hx - hr * 0.85f, hy + hr * 0.55f, hr * 0.6f, hr * 0.15f, k.dark, -0.4f);
  teeth(k, hx - hr * 1.45f, hx - hr * 0.4f, hy + hr * 0.45f, hr * 0.25f, 4);
  k.c.dot(int(hx - hr * 1.4f), int(hy + hr * 0.05f), k.dark, 0);
  eyes(k, hx - hr * 0.1f, hy - hr * 0.2f, hr * 0.2f, 0, true);
  return {hx, hy - hr * 0.8f, hr * 0.6f};
}

HeadAnchor imp(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  for (int s = -1; s <= 1; s += 2) {
    // The wing's outline has an inward notch between its two lower points, which suggests a fold
    // without separate bones.
    k.c.polygon({{cx + s * k.X(0.12f), k.Y(0.45f)}, {cx + s * k.X(0.48f), k.Y(0.2f)}, {cx + s * k.X(0.42f), k.Y(0.5f)}, {cx + s * k.X(0.3f), k.Y(0.42f)},
                 {cx + s * k.X(0.26f), k.Y(0.6f)}},
                k.belly, -0.1f);
  }
  k.c.capsule(cx + k.X(0.15f), k.Y(0.75f), cx + k.X(0.42f), k.Y(0.6f), 1.6f, 1.0f, k.body);
  k.c.polygon({{cx + k.X(0.4f), k.Y(0.55f)}, {cx + k.X(0.48f), k.Y(0.6f)}, {cx + k.X(0.41f), k.Y(0.66f)}}, k.accent);
  for (int s = -1; s <= 1; s += 2) k.c.capsule(cx + s * k.X(0.1f), k.Y(0.78f), cx + s * k.X(0.14f), g - 2, k.X(0.05f), k.X(0.04f), k.body);
  k.c.ellipse(cx, k.Y(0.66f), k.X(0.22f), k.Y(0.2f), k.body);
  k.c.ellipse(cx, k.Y(0.7f), k.X(0.13f), k.Y(0.12f), k.belly, 0.1f);
  // A pitchfork.
  const float fx = cx - k.X(0.3f);
  // The fork's shaft is drawn before the arm, so that the hand, whose end lies one pixel from fx,
  // closes over it. The tines are spaced a fixed 3 pixels apart whatever the sprite's size.
  k.c.capsule(fx, g - 2, fx, k.Y(0.3f), 1.2f, 1.2f, k.accent, 0.2f);
  for (int i = -1; i <= 1; ++i) k.c.rect(fx + i * 3.0f - 0.5f, k.Y(0.22f), 1.2f, k.Y(0.08f), k.metal, 0.2f);
  k.c.rect(fx - 3.5f, k.Y(0.3f), 7.5f, 1.4f, k.metal);
  k.c.capsule(cx - k.X(0.15f), k.Y(0.6f), fx + 1, k.Y(0.55f), k.X(0.04f), k.X(0.035f), k.body);
  const float hy = k.Y(0.36f), hr = k.X(0.17f);
  // Horns and teeth are part of every imp and don't depend on k.horns() or tier. The head is drawn
  // after the horns and covers their roots.
  horns(k, cx, hy - hr * 0.5f, hr * 0.45f, hr * 0.8f, hr * 0.2f, k.accent);
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{cx + s * hr * 0.8f, hy - hr * 0.2f}, {cx + s * hr * 1.5f, hy - hr * 0.5f}, {cx + s * hr * 0.85f, hy + hr * 0.25f}}, k.body);
  k.c.ellipse(cx, hy, hr, hr * 0.9f, k.body);
  eyes(k, cx, hy - hr * 0.1f, hr * 0.2f, hr * 0.4f);
  k.c.ellipse(cx, hy + hr * 0.45f, hr * 0.45f, hr * 0.15f, k.dark, -0.5f);
  teeth(k, cx - hr * 0.4f, cx + hr * 0.4f, hy + hr * 0.32f, hr * 0.15f, 4);
  return {cx, hy - hr, hr * 0.6f};
}

HeadAnchor demon(Look& k) {
  // A boss is kept out of the imp plan, and because of the short circuit no roll is made for it.
  // Other demons become imps about one time in three.
  if (!k.boss && k.rng.chance(0.35f)) return imp(k);
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // Bat wings behind.
  for (int s = -1; s <= 1; s += 2) {
    std::vector<Pt> wing = {{cx + s * k.X(0.08f), k.Y(0.3f)}, {cx + s * k.X(0.48f), k.Y(0.08f)}};
    // The lower edge comes back from 0.48 to 0.15 across in four points, with the odd ones raised
    // by 0.08 to give the bat-like scallops.
    for (int i = 0; i <= 3; ++i) wing.push_back({cx + s * k.X(0.48f - 0.11f * i), k.Y(0.5f) - (i % 2) * k.Y(0.08f)});
    k.c.polygon(wing, k.belly, -0.15f);
    k.c.capsule(cx + s * k.X(0.08f), k.Y(0.3f), cx + s * k.X(0.48f), k.Y(0.08f), 1.5f, 1.0f, k.accent);
  }
  // Tail.
  k.c.capsule(cx + k.X(0.1f), k.Y(0.62f), cx + k.X(0.38f), k.Y(0.85f), 1.8f, 1.2f, k.body, -0.2f);
  k.c.polygon({{cx + k.X(0.36f), k.Y(0.8f)}, {cx + k.X(0.45f), k.Y(0.83f)}, {cx + k.X(0.38f), k.Y(0.92f)}}, k.accent);
  // Goat legs.
  for (int s = -1; s <= 1; s += 2) {
    // Each leg is two pieces: the knee stands out at 0.13 and the foot comes back to 0.10, with
    // the hoof drawn over its end.
    k.c.capsule(cx + s * k.X(0.08f), k.Y(0.6f), cx + s * k.X(0.13f), k.Y(0.78f), k.X(0.06f), k.X(0.045f), k.body);
    k.c.capsule(cx + s * k.X(0.13f), k.Y(0.78f), cx + s * k.X(0.1f), g - 2, k.X(0.045f), k.X(0.03f), k.body);
    k.c.ellipse(cx + s * k.X(0.1f), g - 2, k.X(0.045f), 2.0f, k.dark, 0.2f);
  }
  // Torso and arms with claws.
  k.c.polygon({{cx - k.X(0.17f), k.Y(0.3f)}, {cx + k.X(0.17f), k.Y(0.3f)}, {cx + k.X(0.1f), k.Y(0.62f)}, {cx - k.X(0.1f), k.Y(0.62f)}},
              k.body);
  k.c.ellipse(cx, k.Y(0.42f), k.X(0.09f), k.Y(0.09f), k.belly, 0.05f);
  for (int s = -1; s <= 1; s += 2) {
    k.c.ellipse(cx + s * k.X(0.17f), k.Y(0.31f), k.X(0.07f), k.Y(0.05f), k.body, 0.1f);
    k.c.capsule(cx + s * k.X(0.19f), k.Y(0.33f), cx + s * k.X(0.27f), k.Y(0.55f), k.X(0.045f), k.X(0.035f), k.body);
    // Three claws per hand, 2 pixels apart at the root and 2.5 at the tip, so they spread
    // slightly.
    for (int c = -1; c <= 1; ++c)
      k.c.polygon({{cx + s * k.X(0.27f) + c * 2.0f - 1, k.Y(0.56f)}, {cx + s * k.X(0.27f) + c * 2.0f + 1, k.Y(0.56f)},
                   {cx + s * k.X(0.28f) + c * 2.5f, k.Y(0.64f)}},
                  k.white);
  }
  if (k.tier > 0.5f) {  // trident
    const float tx = cx - k.X(0.3f);
    k.c.capsule(tx, k.Y(0.95f), tx, k.Y(0.12f), 1.3f, 1.3f, k.dark, 0.3f);
    for (int i = -1; i <= 1; ++i)
      k.c.polygon({{tx + i * 3.0f - 1, k.Y(0.14f)}, {tx + i * 3.0f + 1, k.Y(0.14f)}, {tx + i * 3.5f, k.Y(0.04f)}}, k.metal, 0.2f);
    k.c.rect(tx - 4, k.Y(0.14f), 8, 1.5f, k.metal);
  }
  const float hy = k.Y(0.21f), hr = k.X(0.1f);
  // Horn length grows with tier: 1.2hr at 0 and 2hr at 0.8. They are drawn for each demon, without
  // asking k.horns(), and before the head that hides their roots.
  horns(k, cx, hy - hr * 0.5f, hr * 0.55f, hr * (1.2f + k.tier), hr * 0.22f, k.accent);
  k.c.ellipse(cx, hy, hr, hr * 1.05f, k.body);
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{cx + s * hr * 0.8f, hy - hr * 0.2f}, {cx + s * hr * 1.6f, hy - hr * 0.6f}, {cx + s * hr * 0.85f, hy + hr * 0.2f}}, k.body);
  eyes(k, cx, hy - hr * 0.1f, hr * 0.2f, hr * 0.42f);
  k.c.ellipse(cx, hy + hr * 0.55f, hr * 0.45f, hr * 0.18f, k.dark, -0.5f);
  teeth(k, cx - hr * 0.4f, cx + hr * 0.4f, hy + hr * 0.42f, hr * 0.18f, 4);
  return {cx, hy - hr, hr * 0.7f};
}

HeadAnchor mushroom(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float capY = k.Y(0.38f), capR = k.X(0.45f);
  // Stubby feet and a stem with a face.
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * k.X(0.14f), g - k.Y(0.04f), k.X(0.1f), k.Y(0.05f), k.belly, -0.1f);
  // The stem is an ellipse whose top lies at 0.44, under the cap that reaches down to 0.62, so the
  // two overlap by a wide margin. The face sits lower, from 0.66, and stays clear of the cap.
  k.c.ellipse(cx, k.Y(0.7f), k.X(0.22f), k.Y(0.26f), k.white, 0.0f);
  for (int s = -1; s <= 1; s += 2)
    k.c.capsule(cx + s * k.X(0.2f), k.Y(0.62f), cx + s * k.X(0.34f), k.Y(0.75f), k.X(0.045f), k.X(0.035f), k.white, -0.1f);
  eyes(k, cx, k.Y(0.66f), k.X(0.04f), k.X(0.09f));
  k.c.ellipse(cx, k.Y(0.79f), k.X(0.07f), k.Y(k.tier > 0.2f ? 0.045f : 0.02f), k.dark, -0.5f);
  if (k.tier > 0.2f) teeth(k, cx - k.X(0.065f), cx + k.X(0.065f), k.Y(0.765f), k.Y(0.025f), 3);
  // The cap, with spots.
  k.c.ellipse(cx, capY, capR, k.Y(0.24f), k.body);
  // The band squares off the lower half of the cap, and the pale ellipse after it stands for the
  // underside seen from slightly below.
  k.c.rect(cx - capR * 0.95f, capY, capR * 1.9f, k.Y(0.07f), k.body, -0.2f);
  k.c.ellipse(cx, capY + k.Y(0.09f), capR * 0.85f, k.Y(0.04f), k.belly, -0.2f);
  for (int i = 0; i < 5; ++i) {
    // The angles run from -0.15 to -0.85 of pi. With y growing downwards these are the upper part
    // of the circle, so the five spots form an arc over the cap.
    const float a = -kPi * (0.15f + 0.7f * i / 4.0f);
    k.c.ellipse(cx + std::cos(a) * capR * 0.6f, capY + std::sin(a) * k.Y(0.14f), k.X(0.05f), k.Y(0.035f), k.white, 0.3f);
  }
  if (k.spikes()) spikes(k, cx - capR * 0.7f, capY - k.Y(0.2f), cx + capR * 0.7f, capY - k.Y(0.2f), k.Y(0.08f), 5, k.accent);
  // The anchor is exactly the top of the cap, its centre less its half height. The spikes are
  // painted over the cap, so a crown would cover the middle ones.
  return {cx, capY - k.Y(0.24f), k.X(0.15f)};
}

HeadAnchor treant(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  // For this figure the accent material is the wood, while the body material goes to the leaves,
  // so the enemy's main colour shows in the foliage.
  const int bark = k.accent;
  // Leafy crown behind.
  for (int i = 0; i < 7; ++i)
    k.c.ellipse(cx + std::cos(i * 0.9f) * k.X(0.28f), k.Y(0.24f) + std::sin(i * 0.9f) * k.Y(0.1f), k.X(0.16f), k.Y(0.11f), k.body, 0.05f);
  // Root feet, trunk, branch arms.
  for (int s = -1; s <= 1; s += 2) k.c.capsule(cx, g - k.Y(0.1f), cx + s * k.X(0.28f), g - 1, k.X(0.06f), k.X(0.025f), bark, -0.1f);
  // The trunk covers the lower part of the foliage and the inner ends of the roots; the branches
  // come after it and each ends in a small clump of leaves.
  k.c.polygon({{cx - k.X(0.16f), g - 1}, {cx + k.X(0.16f), g - 1}, {cx + k.X(0.12f), k.Y(0.3f)}, {cx - k.X(0.12f), k.Y(0.3f)}}, bark);
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx + s * k.X(0.1f), k.Y(0.48f), cx + s * k.X(0.38f), k.Y(0.36f), k.X(0.045f), k.X(0.025f), bark);
    k.c.ellipse(cx + s * k.X(0.4f), k.Y(0.33f), k.X(0.08f), k.Y(0.06f), k.body, 0.1f);
  }
  for (int i = 0; i < 4; ++i) k.c.rect(cx - k.X(0.09f) + i * k.X(0.06f), k.Y(0.62f), 1, k.Y(0.25f), k.dark, -0.3f);
  eyes(k, cx, k.Y(0.45f), k.X(0.035f), k.X(0.07f));
  k.c.ellipse(cx, k.Y(0.55f), k.X(0.06f), k.Y(0.035f), k.dark, -0.5f);
  return {cx, k.Y(0.13f), k.X(0.15f)};
}

HeadAnchor plant(Look& k) {
  // The first roll chooses the plan, as in insect: mushroom and treant take over completely and
  // return their own anchor.
  const int variant = k.rng.below(3);
  if (variant == 1) return mushroom(k);
  if (variant == 2) return treant(k);
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // Roots and leaves.
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx, g - k.Y(0.08f), cx + s * k.X(0.3f), g - 1, 2.5f, 1.0f, k.accent, -0.2f);
    k.c.polygon({{cx, k.Y(0.7f)}, {cx + s * k.X(0.42f), k.Y(0.62f)}, {cx + s * k.X(0.2f), k.Y(0.78f)}}, k.belly);
    k.c.polygon({{cx, k.Y(0.82f)}, {cx + s * k.X(0.36f), k.Y(0.8f)}, {cx + s * k.X(0.14f), k.Y(0.9f)}}, k.belly, -0.1f);
  }
  // The stem leans right by 0.03, and the flower's centre below uses the same offset, so the two
  // must be changed together.
  k.c.capsule(cx, g - k.Y(0.05f), cx + k.X(0.03f), k.Y(0.45f), k.X(0.05f), k.X(0.04f), k.belly);
  // Vines with thorns.
  if (k.tier > 0.25f)
    for (int s = -1; s <= 1; s += 2) {
      k.c.capsule(cx, k.Y(0.55f), cx + s * k.X(0.4f), k.Y(0.4f), 1.6f, 1.0f, k.belly);
      k.c.polygon({{cx + s * k.X(0.4f), k.Y(0.4f) - 2}, {cx + s * k.X(0.47f), k.Y(0.34f)}, {cx + s * k.X(0.38f), k.Y(0.42f)}}, k.accent);
    }
  // The head: petals around a mouth.
  const float hx = cx + k.X(0.03f), hy = k.Y(0.3f), hr = k.X(0.2f);
  const int petals = 7;
  for (int i = 0; i < petals; ++i) {
    const float a = i * 2 * kPi / petals;
    // Seven petals are spaced evenly round the head and overlap at their inner ends; the golden
    // disc then covers the centre where they meet.
    k.c.ellipse(hx + std::cos(a) * hr * 0.95f, hy + std::sin(a) * hr * 0.85f, hr * 0.5f, hr * 0.4f, k.body);
  }
  k.c.ellipse(hx, hy, hr * 0.72f, hr * 0.65f, k.gold, -0.1f);
  if (k.tier > 0.15f) {
    k.c.ellipse(hx, hy + hr * 0.1f, hr * 0.5f, hr * 0.35f, k.dark, -0.5f);
    // The upper teeth hang from one line and the lower row, called with up, stands on another, so
    // they close over the dark mouth. The rows have five and four teeth, so their tips don't line
    // up.
    teeth(k, hx - hr * 0.45f, hx + hr * 0.45f, hy - hr * 0.15f, hr * 0.22f, 5);
    teeth(k, hx - hr * 0.4f, hx + hr * 0.4f, hy + hr * 0.4f, hr * 0.2f, 4, true);
    eyes(k, hx, hy - hr * 0.45f, hr * 0.12f, hr * 0.3f);
  } else {
    // A harmless plant has larger eyes placed nearer the middle, and a small mouth without teeth.
    eyes(k, hx, hy - hr * 0.1f, hr * 0.14f, hr * 0.28f);
    k.c.ellipse(hx, hy + hr * 0.3f, hr * 0.15f, hr * 0.08f, k.dark, -0.4f);
  }
  return {hx, hy - hr * 1.2f, hr * 0.5f};
}

HeadAnchor serpent(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  // Coils from the bottom up.
  const float coils[3][3] = {{0.5f, 0.86f, 0.4f}, {0.45f, 0.72f, 0.32f}, {0.55f, 0.6f, 0.24f}};
  for (const auto& c : coils) {
    const float x = k.X(c[0]), y = c[1] * k.H, rx = k.X(c[2]), ry = k.Y(0.09f);
    // min keeps a coil's lower edge from passing the ground line; the belly ellipse repeats the
    // same limit so that the two stay together.
    k.c.ellipse(x, std::min(y, g - ry), rx, ry, k.body);
    k.c.ellipse(x, std::min(y, g - ry) + ry * 0.35f, rx * 0.85f, ry * 0.45f, k.belly, 0.05f);
  }
  // Raised neck and a cobra's head, hooded once it means harm.
  const float hx = k.X(0.42f), hy = k.Y(0.2f), hr = k.X(0.13f);
  // The neck starts on the top coil and ends just under the head. A thinner stroke of belly
  // material follows beside it as the lighter front of the throat.
  k.c.capsule(k.X(0.6f), k.Y(0.6f), hx, hy + hr * 0.9f, k.X(0.1f), k.X(0.08f), k.body);
  k.c.capsule(k.X(0.57f), k.Y(0.62f), hx - 1, hy + hr * 1.2f, k.X(0.05f), k.X(0.04f), k.belly, 0.1f);
  if (k.tier > 0.15f) {
    // The hood is drawn over the neck and before the head, so it spreads behind the face. Its two
    // dark spots stand 0.45hr either side of the middle.
    k.c.ellipse(hx, hy + hr * 0.8f, hr * 1.5f, hr * 1.25f, k.body, -0.1f);
    k.c.ellipse(hx, hy + hr * 0.95f, hr * 0.9f, hr * 0.8f, k.belly, -0.05f);
    for (int s = -1; s <= 1; s += 2) k.c.ellipse(hx + s * hr * 0.45f, hy + hr * 0.8f, hr * 0.18f, hr * 0.22f, k.dark, -0.3f);
  }
  if (k.spikes()) spikes(k, hx - hr * 1.3f, hy + hr * 0.1f, hx + hr * 1.3f, hy + hr * 0.1f, hr * 0.5f, 5, k.accent);
  k.c.ellipse(hx, hy, hr, hr * 0.75f, k.body, 0.1f);
  k.c.ellipse(hx, hy + hr * 0.45f, hr * 0.65f, hr * 0.38f, k.body, 0.2f);
  k.c.ellipse(hx, hy + hr * 0.62f, hr * 0.35f, hr * 0.12f, k.dark, -0.5f);
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{hx + s * hr * 0.25f - 1, hy + hr * 0.58f}, {hx + s * hr * 0.25f + 1, hy + hr * 0.58f}, {hx + s * hr * 0.25f, hy + hr * 0.95f}}, k.white);
  // The tongue is painted after the mouth and the fangs, so that it comes out over them.
  k.c.capsule(hx, hy + hr * 0.7f, hx - 1, hy + hr * 1.25f, 0.8f, 0.6f, k.gem, 0.3f);
  eyes(k, hx, hy - hr * 0.05f, hr * 0.18f, hr * 0.42f);
  (void)cx;
  return {hx, hy - hr * 0.8f, hr * 0.6f};
}

HeadAnchor eye(Look& k) {
  const float cx = k.X(0.5f), cy = k.Y(0.42f), r = k.X(0.3f);
  // Tentacles.
  const int n = 4 + int(k.tier * 4);
  for (int i = 0; i < n; ++i) {
    // t is the middle of the tentacle's slice, so none starts at the very edge. With four of them
    // the first has t = 0.125 and starts 0.6r left of the centre.
    const float t = (i + 0.5f) / n;
    const float x0 = cx - r * 0.8f + t * r * 1.6f;
    // The tip moves outwards in proportion to the distance from the middle, so the bundle flares,
    // and the rolls bend each tentacle at the joint and at the tip.
    const float x1 = x0 + (t - 0.5f) * k.X(0.4f) + k.rng.range(-3, 3);
    const float xm = (x0 + x1) / 2 + k.rng.range(-4, 4);
    k.c.capsule(x0, cy + r * 0.6f, xm, k.Y(0.78f), r * 0.12f, r * 0.08f, k.belly, -0.1f);
    k.c.capsule(xm, k.Y(0.78f), x1, k.Y(0.97f), r * 0.08f, r * 0.04f, k.belly, -0.1f);
  }
  // Small wings for the early ones, spikes for the later.
  if (k.tier < 0.35f) {
    for (int s = -1; s <= 1; s += 2)
      k.c.polygon({{cx + s * r * 0.8f, cy - r * 0.2f}, {cx + s * r * 1.6f, cy - r * 0.9f}, {cx + s * r * 1.5f, cy + r * 0.1f}}, k.accent);
  } else {
    const int m = 8;
    for (int i = 0; i < m; ++i) {
      // Angles from pi to two pi lie above the centre because y grows downwards, so the eight
      // spikes crown the upper half and leave the tentacles free.
      const float a = kPi + (i + 0.5f) * kPi / m;
      // The bases lie at 0.9r, under the ball that is painted next, and the tips reach 1.4r.
      k.c.polygon({{cx + std::cos(a - 0.2f) * r * 0.9f, cy + std::sin(a - 0.2f) * r * 0.9f},
                   {cx + std::cos(a + 0.2f) * r * 0.9f, cy + std::sin(a + 0.2f) * r * 0.9f},
                   {cx + std::cos(a) * r * 1.4f, cy + std::sin(a) * r * 1.4f}},
                  k.accent);
    }
  }
  k.c.ellipse(cx, cy, r, r, k.body);
  k.c.ellipse(cx, cy + r * 0.05f, r * 0.7f, r * 0.55f, k.white, 0.2f);
  k.c.ellipse(cx, cy + r * 0.05f, r * 0.36f, r * 0.36f, k.tier > 0.45f ? k.glow : k.gem, 0.2f);
  // Above tier 0.45 the pupil shrinks from 0.16r to 0.08r in half width and becomes a slit, at the
  // same limit where the iris starts to glow.
  k.c.ellipse(cx, cy + r * 0.05f, r * (k.tier > 0.45f ? 0.08f : 0.16f), r * 0.26f, k.dark, -0.5f);
  // The highlight goes over both iris and pupil, and the lid is drawn after it, across the upper
  // part of the eye.
  k.c.ellipse(cx - r * 0.15f, cy - r * 0.1f, std::max(1.0f, r * 0.07f), std::max(1.0f, r * 0.07f), k.white, 1.0f);
  // Heavy lid.
  k.c.polygon({{cx - r * 0.75f, cy - r * 0.2f}, {cx + r * 0.75f, cy - r * 0.2f}, {cx + r * 0.6f, cy - r * 0.55f},
               {cx - r * 0.6f, cy - r * 0.55f}},
              k.body, 0.1f);
  return {cx, cy - r, r * 0.4f};
}

HeadAnchor knight(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // Cape.
  k.c.polygon({{cx - k.X(0.2f), k.Y(0.28f)}, {cx + k.X(0.2f), k.Y(0.28f)}, {cx + k.X(0.3f), k.Y(0.9f)}, {cx - k.X(0.3f), k.Y(0.9f)}},
              k.body, -0.2f);
  for (int s = -1; s <= 1; s += 2) {
    // The legs stop 2 pixels short of the ground, and the wider boots cover their ends.
    k.c.rect(cx + s * k.X(0.09f) - k.X(0.06f), k.Y(0.62f), k.X(0.12f), g - k.Y(0.62f) - 2, k.metal);
    k.c.rect(cx + s * k.X(0.09f) - k.X(0.08f), g - k.Y(0.05f), k.X(0.16f), k.Y(0.05f), k.metal, -0.1f);
  }
  k.c.polygon({{cx - k.X(0.18f), k.Y(0.3f)}, {cx + k.X(0.18f), k.Y(0.3f)}, {cx + k.X(0.14f), k.Y(0.64f)}, {cx - k.X(0.14f), k.Y(0.64f)}},
              k.metal);
  k.c.rect(cx - k.X(0.15f), k.Y(0.55f), k.X(0.3f), k.Y(0.04f), k.accent);
  // Sword raised on the right, shield on the left.
  const float sx = cx + k.X(0.3f);
  k.c.capsule(cx + k.X(0.18f), k.Y(0.34f), sx, k.Y(0.5f), k.X(0.05f), k.X(0.045f), k.metal);
  // One roll chooses the weapon; each is built around sx, where the sword arm ends. The fist is
  // drawn after the switch, so that it closes over whichever shaft or hilt was painted.
  switch (k.rng.below(3)) {
    case 0:  // sword
      k.c.polygon({{sx - 2, k.Y(0.48f)}, {sx + 2, k.Y(0.48f)}, {sx + 2, k.Y(0.08f)}, {sx, k.Y(0.02f)}, {sx - 2, k.Y(0.08f)}}, k.white, 0.1f);
      k.c.rect(sx - 5, k.Y(0.47f), 10, 2, k.gold);
      break;
    case 1:  // axe
      k.c.capsule(sx, k.Y(0.6f), sx, k.Y(0.08f), 1.3f, 1.3f, k.accent, 0.2f);
      k.c.polygon({{sx, k.Y(0.1f)}, {sx + k.X(0.16f), k.Y(0.04f)}, {sx + k.X(0.18f), k.Y(0.2f)}, {sx + k.X(0.14f), k.Y(0.3f)}, {sx, k.Y(0.24f)}}, k.white, 0.1f);
      break;
    default:  // spear
      k.c.capsule(sx, k.Y(0.9f), sx, k.Y(0.1f), 1.2f, 1.2f, k.accent, 0.2f);
      k.c.polygon({{sx - 3, k.Y(0.12f)}, {sx, k.Y(0.0f)}, {sx + 3, k.Y(0.12f)}, {sx, k.Y(0.16f)}}, k.white, 0.1f);
      break;
  }
  k.c.ellipse(sx, k.Y(0.5f), 2.5f, 2.5f, k.metal);
  // The second roll leaves out the shield about three times in ten. Both rolls are made for every
  // knight, so the weapon and the shield vary independently.
  if (k.rng.chance(0.3f)) {
    // No shield: a gauntlet on the hip.
    k.c.capsule(cx - k.X(0.18f), k.Y(0.34f), cx - k.X(0.24f), k.Y(0.55f), k.X(0.05f), k.X(0.045f), k.metal);
  } else {
  const float shx = cx - k.X(0.27f), shy = k.Y(0.5f), shw = k.X(0.15f);
  k.c.polygon({{shx - shw, shy - shw * 1.1f}, {shx + shw, shy - shw * 1.1f}, {shx + shw, shy + shw * 0.2f}, {shx, shy + shw * 1.3f},
               {shx - shw, shy + shw * 0.2f}},
              k.body, 0.1f);
  // A smaller copy of the same outline in gold lies inside the first, which leaves a rim in the
  // body material around it.
  k.c.polygon({{shx - shw * 0.7f, shy - shw * 0.8f}, {shx + shw * 0.7f, shy - shw * 0.8f}, {shx + shw * 0.7f, shy + shw * 0.1f},
               {shx, shy + shw * 0.9f}, {shx - shw * 0.7f, shy + shw * 0.1f}},
              k.gold, 0.0f);
  k.c.ellipse(shx, shy - shw * 0.1f, shw * 0.3f, shw * 0.3f, k.gem, 0.2f);
  }
  for (int s = -1; s <= 1; s += 2) {
    // The shoulder plates are painted after both arms to hide where these join the breastplate,
    // and the optional spikes stand on the plates.
    k.c.ellipse(cx + s * k.X(0.19f), k.Y(0.31f), k.X(0.09f), k.Y(0.05f), k.metal, 0.15f);
    if (k.spikes()) k.c.polygon({{cx + s * k.X(0.15f), k.Y(0.28f)}, {cx + s * k.X(0.25f), k.Y(0.28f)}, {cx + s * k.X(0.27f), k.Y(0.19f)}}, k.accent);
  }
  // Helm with a glowing slit and a plume.
  const float hy = k.Y(0.19f), hr = k.X(0.1f);
  // The plume comes before the helm, which covers its root.
  k.c.capsule(cx, hy - hr * 0.8f, cx + hr * 1.8f, hy - hr * 1.5f, hr * 0.35f, hr * 0.15f, k.body, 0.1f);
  k.c.ellipse(cx, hy, hr, hr * 1.1f, k.metal, 0.1f);
  k.c.rect(cx - hr * 0.7f, hy - hr * 0.1f, hr * 1.4f, std::max(1.5f, hr * 0.25f), k.dark, -0.5f);
  if (k.glowEyes()) {
    // The glow is one dot on each side inside the dark slit; without glowing eyes the slit stays
    // black.
    k.c.dot(int(cx - hr * 0.35f), int(hy), k.glow, 0.8f);
    k.c.dot(int(cx + hr * 0.35f), int(hy), k.glow, 0.8f);
  }
  if (k.horns()) horns(k, cx, hy - hr * 0.4f, hr * 0.7f, hr * 1.0f, hr * 0.2f, k.accent);
  return {cx, hy - hr * 1.1f, hr * 0.8f};
}

HeadAnchor mage(Look& k) {
  // The figure stands left of the middle to make room for the staff, which is 0.3 further right.
  const float cx = k.X(0.45f), g = k.Y(0.98f);
  // Robe.
  std::vector<Pt> robe = {{cx - k.X(0.12f), k.Y(0.3f)}, {cx + k.X(0.12f), k.Y(0.3f)}};
  // Five hem points go from right to left, after the two shoulder points, with the odd ones
  // slightly raised to suggest folds.
  for (int i = 0; i <= 4; ++i) robe.push_back({cx + k.X(0.3f) - i * k.X(0.15f), g - 1 - (i % 2) * k.Y(0.03f)});
  k.c.polygon(robe, k.body);
  k.c.polygon({{cx - k.X(0.03f), k.Y(0.32f)}, {cx + k.X(0.03f), k.Y(0.32f)}, {cx + k.X(0.07f), g - 1}, {cx - k.X(0.07f), g - 1}}, k.gold, -0.1f);
  // Staff with an orb.
  const float sx = cx + k.X(0.3f);
  k.c.capsule(sx, g - 1, sx, k.Y(0.16f), 1.4f, 1.4f, k.accent, 0.2f);
  k.c.ellipse(sx, k.Y(0.12f), k.X(0.07f), k.X(0.07f), k.glow, 0.3f);
  // The sleeves aren't mirrored: the right one reaches 0.28, next to the staff, and the left one
  // stops at 0.2. They widen towards the hand.
  for (int s = -1; s <= 1; s += 2)
    k.c.capsule(cx + s * k.X(0.1f), k.Y(0.34f), cx + (s > 0 ? k.X(0.28f) : -k.X(0.2f)), k.Y(0.48f), k.X(0.06f), k.X(0.08f), k.body, 0.05f);
  k.c.ellipse(sx - 1, k.Y(0.47f), k.X(0.035f), k.X(0.035f), k.belly);
  // Floating runes.
  const int orbs = 2 + int(k.tier * 3);
  for (int i = 0; i < orbs; ++i)
    k.c.ellipse(k.X(0.08f) + k.rng.range(0, k.X(0.15f)), k.Y(0.2f) + i * k.Y(0.15f), 2.2f, 2.2f, k.glow, 0.3f);
  // Hood and face.
  const float hy = k.Y(0.2f), hr = k.X(0.12f);
  // The hat branch returns early with a higher anchor, 2hr above the face's centre against 1.5hr
  // for the hood. The Look's horns are drawn only with the hood.
  if (k.rng.chance(0.45f)) {  // a wide-brimmed pointed hat over a shadowed face
    k.c.ellipse(cx, hy + hr * 0.2f, hr * 0.7f, hr * 0.75f, k.dark, -0.6f);
    eyes(k, cx, hy + hr * 0.25f, hr * 0.14f, hr * 0.25f);
    k.c.ellipse(cx, hy - hr * 0.35f, hr * 1.6f, hr * 0.3f, k.belly, 0.0f);
    k.c.polygon({{cx - hr * 0.8f, hy - hr * 0.4f}, {cx + hr * 0.8f, hy - hr * 0.4f}, {cx + hr * 0.5f, hy - hr * 1.6f}, {cx + hr * 1.3f, hy - hr * 2.2f},
                 {cx - hr * 0.1f, hy - hr * 1.8f}},
                k.belly, 0.1f);
    k.c.rect(cx - hr * 0.75f, hy - hr * 0.65f, hr * 1.5f, std::max(1.5f, hr * 0.25f), k.gold);
    if (k.tier > 0.3f)
      k.c.polygon({{cx - hr * 0.35f, hy + hr * 0.7f}, {cx + hr * 0.35f, hy + hr * 0.7f}, {cx, hy + hr * 1.7f}}, k.white, 0.1f);
    return {cx, hy - hr * 2.0f, hr * 0.5f};
  }
  k.c.polygon({{cx - hr * 1.1f, hy + hr * 0.9f}, {cx + hr * 1.1f, hy + hr * 0.9f}, {cx + hr * 0.6f, hy - hr * 0.9f}, {cx + hr * 0.1f, hy - hr * 1.9f},
               {cx - hr * 0.7f, hy - hr * 0.7f}},
              k.body, 0.1f);
  // A dark disc inside the hood hides the face, so that just the eyes show; a beard is added in
  // front above tier 0.3.
  k.c.ellipse(cx, hy + hr * 0.15f, hr * 0.62f, hr * 0.62f, k.dark, -0.6f);
  eyes(k, cx, hy + hr * 0.1f, hr * 0.14f, hr * 0.25f);
  if (k.tier > 0.3f)
    k.c.polygon({{cx - hr * 0.35f, hy + hr * 0.5f}, {cx + hr * 0.35f, hy + hr * 0.5f}, {cx, hy + hr * 1.5f}}, k.white, 0.1f);
  if (k.horns()) horns(k, cx, hy - hr * 0.5f, hr * 0.5f, hr * 0.9f, hr * 0.18f, k.accent);
  return {cx, hy - hr * 1.5f, hr * 0.6f};
}

HeadAnchor crystal(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // A cluster of shards around a bright core; a few float free.
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    // Shards fan out around straight up (-pi/2) in steps of 0.32 radians, so the outer ones lean
    // by 0.96 to either side.
    const float a = -kPi / 2 + (i - (n - 1) / 2.0f) * 0.32f;
    // The middle shard can be the longest: its share is 0.85 and falls to about 0.72 at the ends,
    // before a roll cuts it by up to a quarter.
    const float len = k.Y(0.55f + 0.3f * (1 - std::fabs(i - (n - 1) / 2.0f) / n)) * k.rng.range(0.75f, 1.0f);
    const float bx = cx + (i - (n - 1) / 2.0f) * k.X(0.07f), by = g - k.Y(0.06f);
    // Halving the sideways part keeps the fan narrower than its angles suggest, so the outer
    // shards stay closer to the cluster.
    const float tx = bx + std::cos(a) * len * 0.5f, ty = by + std::sin(a) * len;
    const float w = k.X(0.07f);
    k.c.polygon({{bx - w, by}, {bx + w, by}, {tx + w * 0.5f, ty + len * 0.15f}, {tx, ty}, {tx - w * 0.5f, ty + len * 0.15f}},
                (i % 2) ? k.body : k.belly, 0.1f);
  }
  // The glowing core is laid over the shards, and the eyes over the core.
  k.c.ellipse(cx, k.Y(0.6f), k.X(0.13f), k.Y(0.12f), k.glow, 0.5f);
  eyes(k, cx, k.Y(0.58f), k.X(0.03f), k.X(0.06f));
  for (int i = 0; i < 3 + int(k.tier * 3); ++i) {
    const float x = k.rng.range(k.X(0.08f), k.X(0.92f)), y = k.rng.range(k.Y(0.05f), k.Y(0.4f)), r = k.X(0.03f);
    k.c.polygon({{x, y - r * 2}, {x + r, y}, {x, y + r * 2}, {x - r, y}}, k.glow, 0.3f);
  }
  return {cx, k.Y(0.15f), k.X(0.1f)};
}

HeadAnchor elemental(Look& k) {
  // About four elementals in ten are crystals; the others are flames.
  if (k.rng.chance(0.4f)) return crystal(k);
  const float cx = k.X(0.5f), g = k.Y(0.98f);
  // A rounded flame licking upwards in tongues: glowing layers from the outside in.
  float lean[5];
  // The leans are rolled once, before the layers, so that the tongues of all three layers bend the
  // same way and stay inside one another.
  for (float& l : lean) l = k.rng.range(-0.12f, 0.12f);
  for (int l = 0; l < 3; ++l) {
    // The layers shrink to 1, 0.73 and 0.46 of the full size and use body, belly and glow material
    // in that order, so the flame gets brighter inwards.
    const float sc = 1.0f - l * 0.27f;
    const int mat = l == 0 ? k.body : (l == 1 ? k.belly : k.glow);
    // baseY is one half height above the ground, so each smaller layer still touches the ground
    // line instead of floating in the middle of the larger one.
    const float bw = k.X(0.38f) * sc, bh = k.Y(0.24f) * sc, baseY = g - bh;
    k.c.ellipse(cx, baseY, bw, bh, mat, 0.2f * l);
    for (int i = 0; i < 5; ++i) {
      const float t = (i + 0.5f) / 5;
      const float x = cx + (t - 0.5f) * 1.6f * bw;
      // The middle tongue is the tallest, with a factor of 0.95; the outer two, at t = 0.1 and
      // 0.9, get about 0.64.
      const float h = (0.5f + 0.45f * std::sin(t * kPi)) * (g - k.Y(0.03f)) * sc;
      const float w = bw * 0.32f;
      k.c.polygon({{x - w, baseY + bh * 0.2f}, {x + w, baseY + bh * 0.2f}, {x + w * 0.3f + lean[i] * bw, g - h * 0.75f},
                   {x + lean[i] * bw * 1.6f, g - h}, {x - w * 0.4f + lean[i] * bw, g - h * 0.7f}},
                  mat, 0.2f * l);
    }
  }
  k.c.ellipse(cx, k.Y(0.55f), k.X(0.16f), k.Y(0.15f), k.glow, 0.5f);
  // Eyes and a mouth of darker flame.
  const float ey = k.Y(0.5f);
  for (int s = -1; s <= 1; s += 2)
    k.c.polygon({{cx + s * k.X(0.03f), ey - k.Y(0.02f)}, {cx + s * k.X(0.12f), ey - k.Y(0.05f)}, {cx + s * k.X(0.1f), ey + k.Y(0.02f)}}, k.dark, -0.5f);
  // The mouth opens with tier: its half height is asked for as 0.03 at tier 0 and 0.06 at tier 1.
  k.c.ellipse(cx, ey + k.Y(0.1f), k.X(0.07f), k.Y(0.03f + 0.03f * k.tier), k.dark, -0.5f);
  // Floating embers.
  for (int i = 0; i < 4 + int(k.tier * 5); ++i)
    k.c.ellipse(k.rng.range(k.X(0.05f), k.X(0.95f)), k.rng.range(k.Y(0.05f), k.Y(0.6f)), 1.3f, 1.3f, k.glow, 0.4f);
  return {cx, k.Y(0.1f), k.X(0.12f)};
}

// ---- special encounters -------------------------------------------------------------------

void coin(Look& k, float x, float y, float r) {
  k.c.ellipse(x, y, r, r * 0.8f, k.gold, 0.1f);
  // The mark on the coin has a minimum width of 1.2 pixels, and the offset of 0.6 is half of that,
  // so it stays centred when the floor applies.
  k.c.rect(x - std::max(0.6f, r * 0.15f), y - r * 0.45f, std::max(1.2f, r * 0.3f), r * 0.9f, k.gold, -0.4f);
}

HeadAnchor money(Look& k, char v) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  // A hoard of coins under every money boss.
  for (int i = 0; i < 9; ++i)
    coin(k, k.X(0.12f) + i * k.X(0.095f), g - k.Y(0.04f) - (i % 3) * 1.5f, k.X(0.05f));
  if (v == 'a') {  // a slime of molten gold, coins sinking in it
    // The gold goes into a second Look that is passed to slime, which takes care of face, drips
    // and anchor; the coins added afterwards lie on top of the finished slime.
    Look g2 = k;
    g2.body = k.gold;
    HeadAnchor a = slime(g2);
    for (int i = 0; i < 4; ++i) coin(k, cx + (i - 1.5f) * k.X(0.16f), k.Y(0.8f) - (i % 2) * 3, k.X(0.04f));
    return a;
  }
  if (v == 'b') {  // a money bag with a grin
    const float by = k.Y(0.62f), r = k.X(0.33f);
    k.c.ellipse(cx, by, r, r * 0.9f, k.belly);
    // The neck of the bag widens upwards from 0.35r to 0.55r, and the gold cord drawn next covers
    // the line where it meets the round part.
    k.c.polygon({{cx - r * 0.35f, by - r * 0.75f}, {cx + r * 0.35f, by - r * 0.75f}, {cx + r * 0.55f, by - r * 1.35f}, {cx - r * 0.55f, by - r * 1.35f}},
                k.belly, 0.1f);
    k.c.rect(cx - r * 0.42f, by - r * 0.85f, r * 0.84f, r * 0.14f, k.gold, 0.1f);
    coin(k, cx + r * 0.45f, by + r * 0.2f, r * 0.22f);
    // The face is moved left by 0.1r to leave room for the coin on the right; mouth and teeth use
    // the same offset.
    eyes(k, cx - r * 0.1f, by - r * 0.25f, r * 0.1f, r * 0.25f);
    k.c.ellipse(cx - r * 0.1f, by + r * 0.15f, r * 0.3f, r * 0.12f, k.dark, -0.5f);
    teeth(k, cx - r * 0.38f, cx + r * 0.18f, by + r * 0.05f, r * 0.08f, 4);
    for (int i = 0; i < 3; ++i) coin(k, cx - r * 0.6f + i * r * 0.2f, by - r * 1.45f - i * 2, r * 0.12f);
    return {cx, by - r * 1.35f, r * 0.4f};
  }
  // A golden idol on its treasure, crowned and jewelled.
  Look g2 = k;
  // Body and accent are replaced for golem alone. That plan may turn into a boulder, so the jewels
  // added below have to suit both shapes.
  g2.body = k.gold;
  g2.accent = k.gem;
  HeadAnchor a = golem(g2);
  for (int s = -1; s <= 1; s += 2) k.c.ellipse(cx + s * k.X(0.12f), k.Y(0.38f), k.X(0.03f), k.X(0.03f), k.gem, 0.3f);
  return a;
}

HeadAnchor mimic(Look& k) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  const float w = k.X(0.4f), boxTop = k.Y(0.52f);
  // Lid thrown open behind.
  k.c.polygon({{cx - w, boxTop - k.Y(0.02f)}, {cx + w, boxTop - k.Y(0.02f)}, {cx + w * 0.9f, k.Y(0.12f)}, {cx - w * 0.9f, k.Y(0.12f)}}, k.body, 0.05f);
  k.c.rect(cx - w * 0.9f, k.Y(0.12f), w * 1.8f, k.Y(0.04f), k.gold, 0.1f);
  // The dark hollow lies over the lower part of the lid and under the box, so it reads as the
  // inside of the chest; the eyes are placed higher, against the lid.
  k.c.ellipse(cx, boxTop - k.Y(0.06f), w * 0.85f, k.Y(0.16f), k.dark, -0.6f);
  teeth(k, cx - w * 0.85f, cx + w * 0.85f, k.Y(0.2f), k.Y(0.07f), 8);
  // A long tongue and eyes in the dark.
  k.c.capsule(cx, boxTop - k.Y(0.04f), cx - w * 0.6f, g - k.Y(0.02f), k.X(0.06f), k.X(0.04f), k.gem, 0.1f);
  eyes(k, cx, k.Y(0.3f), k.X(0.04f), k.X(0.13f));
  // The box with gold bands and a lock.
  k.c.rect(cx - w, boxTop, w * 2, g - boxTop, k.body);
  for (float x : {cx - w, cx + w - k.X(0.06f)}) k.c.rect(x, boxTop, k.X(0.06f), g - boxTop, k.gold);
  // The gold rim lies across the upper ends of the two bands. The lower teeth are rooted on its
  // bottom edge and point up over it towards the row hanging from the lid.
  k.c.rect(cx - w, boxTop, w * 2, k.Y(0.05f), k.gold, 0.1f);
  teeth(k, cx - w * 0.9f, cx + w * 0.9f, boxTop + k.Y(0.05f), k.Y(0.06f), 8, true);
  k.c.rect(cx - k.X(0.05f), boxTop + k.Y(0.08f), k.X(0.1f), k.Y(0.12f), k.gold, 0.2f);
  k.c.ellipse(cx, boxTop + k.Y(0.13f), k.X(0.02f), k.Y(0.03f), k.dark, -0.5f);
  return {cx, k.Y(0.1f), w * 0.3f};
}

HeadAnchor livingWeapon(Look& k, char v) {
  const float cx = k.X(0.5f);
  if (v == 'e' || v == 'f') {  // hollow armour, eyes burning inside
    Look m = k;
    // The dark material replaces just the body one, so cape, shield border and plume turn black
    // while the plates stay metal. The knight plan still makes its own rolls for weapon and
    // shield.
    m.body = k.dark;
    HeadAnchor a = knight(m);
    for (int i = 0; i < 6; ++i) k.c.ellipse(cx + k.rng.range(-k.X(0.3f), k.X(0.3f)), k.rng.range(k.Y(0.1f), k.Y(0.7f)), 1.2f, 1.2f, k.glow, 0.5f);
    return a;
  }
  if (v == 'd') {  // a jewelled amulet spirit
    const float cy = k.Y(0.5f), r = k.X(0.22f);
    // The two chains meet at the top of the inner circle, and the gold setting painted after them
    // covers the joint.
    k.c.capsule(cx - r * 1.2f, k.Y(0.08f), cx, cy - r, 1.2f, 1.2f, k.gold);
    k.c.capsule(cx + r * 1.2f, k.Y(0.08f), cx, cy - r, 1.2f, 1.2f, k.gold);
    k.c.ellipse(cx, cy, r * 1.2f, r * 1.3f, k.gold, 0.1f);
    k.c.ellipse(cx, cy, r * 0.85f, r * 0.95f, k.gem, 0.2f);
    eyes(k, cx, cy - r * 0.1f, r * 0.14f, r * 0.35f);
    for (int i = 0; i < 5; ++i) k.c.ellipse(cx + std::cos(i * 1.3f) * r * 1.8f, cy + std::sin(i * 1.3f) * r * 1.6f, 1.5f, 1.5f, k.glow, 0.4f);
    return {cx, cy - r * 1.3f, r * 0.5f};
  }
  // A floating blade: sword (a), axe (b) or spear (c), with an eye in its guard.
  const float top = k.Y(0.04f), bot = k.Y(0.95f), gy = k.Y(0.62f);
  k.c.capsule(cx, gy, cx, bot, k.X(0.045f), k.X(0.045f), k.accent, 0.1f);
  k.c.ellipse(cx, bot, k.X(0.06f), k.X(0.06f), k.gold);
  if (v == 'a') {
    k.c.polygon({{cx - k.X(0.09f), gy}, {cx + k.X(0.09f), gy}, {cx + k.X(0.08f), top + k.Y(0.1f)}, {cx, top}, {cx - k.X(0.08f), top + k.Y(0.1f)}}, k.white, 0.1f);
    // The groove is 2 pixels wide at any size and ends just short of the guard.
    k.c.rect(cx - 1, top + k.Y(0.12f), 2, gy - top - k.Y(0.14f), k.metal, -0.2f);
  } else if (v == 'b') {
    // The axe and the spear have a shaft that carries on above the guard, so it is drawn before
    // the head that sits on it.
    k.c.capsule(cx, gy, cx, top + k.Y(0.05f), k.X(0.04f), k.X(0.04f), k.accent, 0.1f);
    k.c.polygon({{cx, top + k.Y(0.08f)}, {cx + k.X(0.4f), top}, {cx + k.X(0.45f), top + k.Y(0.25f)}, {cx + k.X(0.35f), top + k.Y(0.45f)}, {cx, top + k.Y(0.32f)}},
                k.white, 0.1f);
  } else {
    k.c.capsule(cx, gy, cx, top + k.Y(0.2f), k.X(0.035f), k.X(0.035f), k.accent, 0.1f);
    k.c.polygon({{cx - k.X(0.08f), top + k.Y(0.22f)}, {cx, top}, {cx + k.X(0.08f), top + k.Y(0.22f)}, {cx, top + k.Y(0.28f)}}, k.white, 0.1f);
    k.c.rect(cx - k.X(0.1f), top + k.Y(0.28f), k.X(0.2f), 2, k.body);
  }
  k.c.polygon({{cx - k.X(0.22f), gy - k.Y(0.02f)}, {cx + k.X(0.22f), gy - k.Y(0.02f)}, {cx + k.X(0.15f), gy + k.Y(0.05f)}, {cx - k.X(0.15f), gy + k.Y(0.05f)}},
              k.gold, 0.1f);
  eyes(k, cx, gy + k.Y(0.01f), k.X(0.035f), 0, true);
  // The anchor is the weapon's upper end, so a crown would sit on the point of the blade.
  return {cx, top, k.X(0.1f)};
}

HeadAnchor keeper(Look& k, bool weak) {
  const float cx = k.X(0.5f), g = k.Y(0.97f);
  // The weak form is a separate small figure that returns early; it shares nothing with the gate
  // below but the centre and the ground line.
  if (weak) {  // a little winged key
    const float cy = k.Y(0.4f), r = k.X(0.2f);
    for (int s = -1; s <= 1; s += 2)
      k.c.polygon({{cx + s * r * 0.6f, cy}, {cx + s * r * 2.2f, cy - r * 1.2f}, {cx + s * r * 1.9f, cy + r * 0.3f}}, k.white, 0.2f);
    k.c.capsule(cx, cy + r, cx, g - k.Y(0.1f), r * 0.28f, r * 0.28f, k.gold);
    k.c.rect(cx, g - k.Y(0.22f), r * 0.8f, r * 0.35f, k.gold);
    k.c.rect(cx, g - k.Y(0.12f), r * 0.6f, r * 0.35f, k.gold);
    // The key's ring goes on after the wings and the shaft to cover their inner ends, and the gem
    // and the eyes follow on the ring.
    k.c.ellipse(cx, cy, r, r, k.gold, 0.1f);
    k.c.ellipse(cx, cy, r * 0.45f, r * 0.45f, k.gem, 0.2f);
    eyes(k, cx, cy - r * 0.05f, r * 0.16f, r * 0.5f);
    return {cx, cy - r, r * 0.5f};
  }
  // The keeper of a bonus room: a stone gate that walks, its keyhole burning.
  const float w = k.X(0.36f), top = k.Y(0.12f);
  // The arms are drawn before the gate, whose wall covers the shoulders.
  for (int s = -1; s <= 1; s += 2) {
    k.c.capsule(cx + s * w, k.Y(0.35f), cx + s * k.X(0.47f), k.Y(0.7f), k.X(0.07f), k.X(0.09f), k.accent);
    k.c.ellipse(cx + s * k.X(0.47f), k.Y(0.74f), k.X(0.08f), k.Y(0.06f), k.accent, -0.05f);
  }
  k.c.polygon({{cx - w, g}, {cx - w, top + w * 0.6f}, {cx - w * 0.7f, top + w * 0.15f}, {cx, top}, {cx + w * 0.7f, top + w * 0.15f}, {cx + w, top + w * 0.6f},
               {cx + w, g}},
              k.body);
  // Five lines divide the height between the arch and the ground evenly, starting 0.7w below the
  // top and kept 2 pixels inside the wall.
  for (int i = 0; i < 5; ++i) k.c.rect(cx - w + 2, top + w * 0.7f + i * (g - top - w * 0.7f) / 5, w * 2 - 4, 1, k.dark, -0.3f);
  k.c.polygon({{cx - w * 0.65f, g}, {cx - w * 0.65f, top + w * 0.75f}, {cx, top + w * 0.35f}, {cx + w * 0.65f, top + w * 0.75f}, {cx + w * 0.65f, g}}, k.belly, -0.1f);
  // A round glow with a widening wedge under it forms the keyhole. It has to follow the paler door
  // panel, which would cover it.
  k.c.ellipse(cx, k.Y(0.52f), k.X(0.07f), k.X(0.07f), k.glow, 0.4f);
  k.c.polygon({{cx - k.X(0.035f), k.Y(0.54f)}, {cx + k.X(0.035f), k.Y(0.54f)}, {cx + k.X(0.06f), k.Y(0.68f)}, {cx - k.X(0.06f), k.Y(0.68f)}}, k.glow, 0.3f);
  eyes(k, cx, top + w * 0.55f, k.X(0.04f), k.X(0.12f));
  // The horns belong to this figure and are drawn in gold without asking k.horns().
  horns(k, cx, top + w * 0.25f, w * 0.5f, w * 0.55f, w * 0.1f, k.gold);
  return {cx, top, w * 0.3f};
}

}  // namespace

float familyAspect(EnemyFamily family) {
  // Standing figures such as the skeleton or the knight get values above 1, and low ones such as
  // the beast get less. The switch has no default, so a compiler can warn when a new family is
  // missing; 1 is the fallback.
  switch (family) {
    case EnemyFamily::Slime: return 0.8f;
    case EnemyFamily::Beast: return 0.78f;
    case EnemyFamily::Bird: return 0.85f;
    case EnemyFamily::Insect: return 0.95f;
    case EnemyFamily::Skeleton: return 1.25f;
    case EnemyFamily::Ghost: return 1.1f;
    case EnemyFamily::Golem: return 1.05f;
    case EnemyFamily::Dragon: return 0.9f;
    case EnemyFamily::Demon: return 1.1f;
    case EnemyFamily::Plant: return 1.15f;
    case EnemyFamily::Serpent: return 1.05f;
    case EnemyFamily::Eye: return 1.0f;
    case EnemyFamily::Knight: return 1.2f;
    case EnemyFamily::Mage: return 1.2f;
    case EnemyFamily::Elemental: return 1.15f;
  }
  return 1.0f;
}

HeadAnchor drawFamily(EnemyFamily family, Look& k) {
  // Each plan draws on k and gives back its own anchor, which is passed on unchanged. A value
  // outside the enum falls through to the slime, so the caller still gets a figure and a usable
  // anchor.
  switch (family) {
    case EnemyFamily::Slime: return slime(k);
    case EnemyFamily::Beast: return beast(k);
    case EnemyFamily::Bird: return bird(k);
    case EnemyFamily::Insect: return insect(k);
    case EnemyFamily::Skeleton: return skeleton(k);
    case EnemyFamily::Ghost: return ghost(k);
    case EnemyFamily::Golem: return golem(k);
    case EnemyFamily::Dragon: return dragon(k);
    case EnemyFamily::Demon: return demon(k);
    case EnemyFamily::Plant: return plant(k);
    case EnemyFamily::Serpent: return serpent(k);
    case EnemyFamily::Eye: return eye(k);
    case EnemyFamily::Knight: return knight(k);
    case EnemyFamily::Mage: return mage(k);
    case EnemyFamily::Elemental: return elemental(k);
  }
  return slime(k);
}

HeadAnchor drawSpecial(EnemyRole role, char variant, Look& k) {
  // The variant matters just for Money and Armoury. Keeper and Weak share one function and differ
  // by its flag, and roles without a special figure are drawn as a slime.
  switch (role) {
    case EnemyRole::Money: return money(k, variant);
    case EnemyRole::Treasure: return mimic(k);
    case EnemyRole::Armoury: return livingWeapon(k, variant);
    case EnemyRole::Keeper: return keeper(k, false);
    case EnemyRole::Weak: return keeper(k, true);
    default: break;
  }
  return slime(k);
}

// Kept apart from the body plans so that it can be called after the whole figure is finished; the
// anchor should be the one that the same figure returned.
void drawCrown(Look& k, const HeadAnchor& a) { crown(k, a); }

}  // namespace zen::enemies
