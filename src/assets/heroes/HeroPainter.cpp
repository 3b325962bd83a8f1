/*
 * Draws one 32 by 32 pixel frame of a hero from a look, a view, a pose and a step, using only
 * rectangles, lines, ellipses and single pixels. The Painter constructor turns the look into
 * colour ramps, and the pose and step into a few offsets and flags that the drawing methods share.
 * paint() then takes one of three routes: down() for a knocked-out hero, leftView() for the
 * profile, frontOrBack() for the other views. The figure is painted back to front, later pieces
 * covering earlier ones, so the order of the calls decides what stays visible. Outline and ground
 * shadow are added once the figure is complete.
 */
#include "assets/heroes/HeroPainter.h"

#include <algorithm>
#include <cmath>

#include "assets/style/PixelCanvas.h"

namespace zen {
namespace {

// Side of the square cell. The coordinates below are written out for 32 and do not scale with this
// constant.
constexpr int kCell = 32;

// Holds the state for a single frame. L is a reference, so the look passed in must outlive the
// Painter.
struct Painter {
  const HeroLook& L;
  HeroView view;
  HeroPose pose;
  int step;  // 0 standing, 1 and 2 the two strides
  Image img{kCell, kCell};
  // Draws into img, so it must stay declared after it: members are initialised in declaration
  // order.
  PixelCanvas c{img};
  // Entries 0 to 4 of a ramp are used below: low ones for hems, seams and the right-hand side,
  // high ones for highlights and the left-hand side.
  Ramp skin, hair, cloth, trim, cape, metal, wood, leather, gear, accent;
  int bob = 0;        // vertical offset of everything above the hips
  int s = 0;          // sideways offset of face and hair in the three-quarter views
  bool back = false;  // seen from behind
  bool happy = false, closedEyes = false;
  bool armsUp = false, weaponUp = false;

  Painter(const HeroLook& look, HeroView v, HeroPose p, int st)
      : L(look), view(v), pose(p), step(st) {
    skin = Palette::ramp(L.skin);
    hair = Palette::ramp(L.hair);
    cloth = Palette::fromBase(L.cloth);
    trim = Palette::fromBase(L.trim);
    // A zero capeColor counts as not set and falls back to the trim colour; headgearColor falls
    // back to the cloth colour in the same way.
    cape = Palette::fromBase(L.capeColor ? L.capeColor : L.trim);
    metal = Palette::ramp(Material::Metal);
    wood = Palette::ramp(Material::Wood);
    leather = Palette::ramp(Material::Leather);
    gear = Palette::fromBase(L.headgearColor ? L.headgearColor : L.cloth);
    accent = Palette::fromBase(L.accent);
    back = view == HeroView::Back || view == HeroView::BackLeft;
    // Kept even because capeOver() shifts by s / 2, which gives a whole -1 here.
    s = (view == HeroView::FrontLeft || view == HeroView::BackLeft) ? -2 : 0;
    // A stride lifts the upper body by one pixel while the planted foot stays on the ground. Rows
    // are counted downwards, so up is negative.
    bob = (pose == HeroPose::Walk || pose == HeroPose::Fight) && step != 0 ? -1 : 0;
    if (pose == HeroPose::Fight) weaponUp = step == 1;
    if (pose == HeroPose::Victory) {
      happy = true;
      // Victory runs weapon up, jump with both arms up, weapon up. weaponUp and armsUp are
      // therefore never both set.
      weaponUp = step != 1;
      armsUp = step == 1;
      bob = step == 1 ? -2 : 0;
    }
    if (pose == HeroPose::Down) closedEyes = true;
  }

  // Lifts the feet by the same two pixels as bob in the victory jump, so the legs leave the ground
  // without stretching.
  int legShift() const { return pose == HeroPose::Victory && step == 1 ? -2 : 0; }

  // ---- pieces shared by the front and back views ----------------------------------------
  void legs() {
    // The hips move with bob but the feet do not, so a planted leg gets longer in a stride:
    // trousers fill rows 24 to 27 standing and 23 to 27 with bob at -1.
    const int top = 24 + bob, ls = legShift();
    for (int side = 0; side < 2; ++side) {
      int x = side == 0 ? 12 : 17;
      int foot = 29 + ls;
      // Step 1 lifts the leg on the screen's left, step 2 the one on the right.
      const bool lifted = (pose == HeroPose::Walk || pose == HeroPose::Fight) && step == side + 1;
      if (lifted) foot -= 2;
      if (lifted && s != 0) x -= 1;  // the diagonal stride leans the way the hero walks
      // Boots are two rows high and end on row foot. Standing, foot is 29 and they fill rows 28
      // and 29.
      const int bootTop = foot - 1;
      if (L.outfit == Outfit::Robe) {
        // Only the toes show under a robe: the stepping foot comes forward.
        if (lifted || step == 0) c.rect(x, 28 + ls, 3, 2, leather[1]);
        continue;
      }
      const Ramp& pants = L.outfit == Outfit::Armor ? metal : trim;
      c.rect(x, top, 3, std::max(1, bootTop - top), pants[side == 0 ? 2 : 1]);
      c.rect(x, bootTop, 3, 2, L.outfit == Outfit::Ninja ? cloth[0] : leather[side == 0 ? 2 : 1]);
      c.plot(x, bootTop, L.outfit == Outfit::Ninja ? cloth[1] : leather[3]);
    }
  }

  // Front views only; capeOver() handles the back views. Both test for themselves, so
  // frontOrBack() can call them without checking the view.
  void capeBehind() {
    if (!L.cape || back) return;
    // The height grows as bob goes negative, which keeps the lowest row at 26 whether the body is
    // raised or not.
    c.rect(9, 17 + bob, 14, 10 - bob, cape[1]);
    c.rect(10, 26, 12, 1, cape[0]);
  }

  void capeOver() {
    if (!L.cape || !back) return;
    c.rect(9 + s / 2, 16 + bob, 14, 11 - bob, cape[2]);
    c.vline(9 + s / 2, 16 + bob, 26, cape[3]);
    c.vline(13 + s / 2, 18 + bob, 26, cape[1]);
    c.vline(18 + s / 2, 18 + bob, 26, cape[1]);
    c.hline(9 + s / 2, 22 + s / 2, 26, cape[0]);
    c.hline(10 + s / 2, 21 + s / 2, 16 + bob, trim[3]);  // collar
  }

  // The torso starts at row 16 + bob. The plain outfits are eight rows high and so end just above
  // the hips, where legs() starts at 24 + bob.
  void torso() {
    const int y = 16 + bob;
    switch (L.outfit) {
      case Outfit::Tunic:
        c.shadedRect(11, y, 10, 8, cloth);
        c.hline(11, 20, y + 7, cloth[1]);
        c.hline(11, 20, y + 5, leather[1]);
        // The comma joins both plots into one statement under the if. With a semicolon instead,
        // the second would also be drawn on the back.
        if (!back) c.plot(15, y + 5, accent[3]), c.plot(16, y + 5, accent[2]);
        if (!back) c.vline(15, y, y + 1, skin[2]), c.vline(16, y, y, skin[1]);
        break;
      case Outfit::Armor:
        c.shadedRect(11, y, 10, 8, cloth);
        if (!back) {
          c.rect(12, y + 1, 8, 3, cloth[3]);
          c.hline(13, 18, y + 1, cloth[4]);
        }
        c.hline(11, 20, y + 5, trim[1]);
        c.hline(11, 20, y + 6, trim[2]);
        c.shadedEllipse(8, y - 1, 6, 5, cloth);   // shoulder plates
        c.shadedEllipse(18, y - 1, 6, 5, cloth);
        break;
      case Outfit::Robe:
        c.shadedRect(11, y, 10, 6, cloth);
        // The skirt has 6 - bob rows, so its hem is on row 27 for any bob: 16 + bob + 6 + (5 -
        // bob) = 27.
        for (int r = 0; r < 6 - bob; ++r) {  // the skirt flares to the ground
          // The integer division rounds down to an even width, 10, 12, 12, 14, 14, 16 for r from 0
          // to 5, which keeps the skirt centred between columns 15 and 16.
          const int w = 10 + (r + 1) / 2 * 2;
          c.hline(16 - w / 2, 15 + w / 2, y + 6 + r, r == 5 - bob ? cloth[1] : cloth[2]);
          c.plot(16 - w / 2, y + 6 + r, cloth[3]);
          c.plot(15 + w / 2, y + 6 + r, cloth[1]);
        }
        if (!back) c.vline(15, y + 1, 28, trim[2]), c.vline(16, y + 1, 28, trim[3]);
        else c.hline(11, 20, y, trim[2]);
        c.hline(11, 20, y + 5, trim[1]);
        break;
      case Outfit::Gi:
        c.shadedRect(11, y, 10, 8, cloth);
        if (!back) {
          c.line(13, y, 16, y + 4, cloth[0]);
          c.line(18, y, 16, y + 4, cloth[0]);
          // The skin goes on after the two lapel lines and trims their upper ends, leaving the
          // neck open.
          c.rect(14, y, 4, 2, skin[2]);
          c.vline(16, y + 2, y + 3, skin[1]);
        }
        c.hline(11, 20, y + 5, trim[2]);
        c.hline(11, 20, y + 6, trim[1]);
        if (!back) c.rect(18, y + 7, 2, 2, trim[1]);  // sash ends
        break;
      case Outfit::Ninja:
        c.shadedRect(11, y, 10, 8, cloth);
        c.hline(11, 20, y + 5, trim[2]);
        if (!back) c.line(12, y, 19, y + 4, cloth[1]);
        break;
    }
  }

  // Hands are 2 x 2; returns nothing, but the weapon hand's place is weaponHand().
  int handY(int side) const {
    // Resting height of the hand. The tests below run from weakest to strongest: a raised arm
    // replaces the small stride movement instead of adding to it.
    int y = 22 + bob;
    if ((pose == HeroPose::Walk || pose == HeroPose::Fight) && step != 0)
      y += (step == side + 1) ? -1 : 0;  // the arm opposite the lifted leg swings back
    if (armsUp) y = 10 + bob;
    // Only the hand holding the weapon goes up here. In the raised fight stride bob is -1, so it
    // lands on row 10.
    if (weaponUp && side == weaponSide()) y = 11 + bob;
    return y;
  }

  // Front: the hero's right hand is on the screen's left; from behind it is on the right.
  int weaponSide() const { return back ? 1 : 0; }

  // Joins the shoulder, at a fixed column, to the hand place given by handX() and handY(). Those
  // two also place the weapon, so changing them moves sleeve, hand and weapon together.
  void arms() {
    for (int side = 0; side < 2; ++side) {
      const int x = side == 0 ? 9 : 21;
      const int hx = handX(side), hy = handY(side);
      const int top = 17 + bob;
      const uint32_t main = cloth[side == 0 ? 2 : 1];
      if (hy < top) {  // raised: the sleeve runs up from the shoulder
        c.rect(x, hy + 2, 2, top - hy + 2, main);
        // A weapon hand sits two columns further out than its shoulder, so a short piece three
        // pixels wide bridges the gap below the hand.
        if (hx != x) c.rect(std::min(hx, x), hy + 2, 3, 2, main);
      } else {
        // With bob 0 the hand is on row 22 and the shoulder on 17: the upper arm fills rows 17 to
        // 20, the forearm rows 20 and 21, and the hand starts right below. The max keeps at least
        // one row of sleeve.
        c.rect(x, top, 2, std::max(1, hy - top - 1), main);
        c.rect(std::min(hx, x), hy - 2, 2 + std::abs(hx - x), 2, main);  // the elbow bends out
      }
      // Fists are three pixels wide instead of two. The left one starts a column earlier so that
      // the pair, columns 8 to 10 and 21 to 23, stays symmetrical.
      if (L.weapon == Weapon::Fists) c.rect(hx - (side == 0 ? 1 : 0), hy, 3, 3, accent[side == 0 ? 2 : 1]);
      else c.rect(hx, hy, 2, 2, skin[side == 0 ? 2 : 1]);
    }
  }

  // x0 and x1 are the eye columns and y the upper eye row. closedEyes is tested before happy and
  // wins over it.
  void eyes(int x0, int x1, int y) {
    const uint32_t ink = Palette::kInk;
    for (int x : {x0, x1}) {
      // A negative column means there is no such eye; the profile passes -1 for the second one.
      if (x < 0) continue;
      if (closedEyes) {
        c.hline(x - 1, x, y + 1, ink);
      } else if (happy) {
        c.plot(x - 1, y + 1, ink), c.plot(x, y, ink), c.plot(x + 1, y + 1, ink);
      } else {
        c.vline(x, y, y + 1, ink);
        c.plot(x, y, Palette::mix(ink, rgb(120, 140, 220), 0.35));
      }
    }
  }

  void face() {
    // Head: a skin ellipse; the hair and headgear cover its top.
    c.shadedEllipse(8, 3 + bob, 16, 14, skin);
    // From behind, the bare ellipse is enough: hair or headgear is painted over it afterwards.
    if (back) return;
    const int y = 10 + bob;
    // The eyes get their own columns instead of adding s, because the turned head also narrows the
    // gap between them, from seven columns to six.
    if (view == HeroView::FrontLeft) eyes(10, 16, y);
    else eyes(12, 19, y);
    const uint32_t blush = Palette::mix(skin[2], rgb(240, 90, 90), 0.35);
    c.plot(11 + s, y + 2, blush);
    c.plot(20 + s, y + 2, blush);
    if (happy) c.hline(15 + s, 16 + s, y + 3, Palette::mix(skin[0], rgb(160, 40, 40), 0.4));
    else c.plot(15 + s + (s ? 0 : 1), y + 3, skin[0]);
  }

  // ---- hair ---------------------------------------------------------------------------
  void hairBehind() {
    // From behind, long hair hangs over the back and is drawn by hairCap() instead.
    if (back) return;
    if (L.hairStyle == HairStyle::Long) {
      c.rect(6 + s, 8 + bob, 4, 12, hair[1]);
      c.rect(22 + s, 8 + bob, 4, 12, hair[1]);
      c.hline(6 + s, 9 + s, 19 + bob, hair[0]);
      c.hline(22 + s, 25 + s, 19 + bob, hair[0]);
    }
  }

  // Draws the hair that lies over the head, after face() and before headgear(), so that hats cover
  // it and the fringe covers the forehead.
  void hairCap() {
    const HairStyle st = L.hairStyle;
    const Headgear hg = L.headgear;
    // These two enclose the whole head, so no hair is drawn under them. Tufts or a topknot could
    // otherwise stick out above.
    const bool covered = hg == Headgear::Hood || hg == Headgear::FullHelm;
    if (st == HairStyle::Bald || covered) {
      if (st == HairStyle::Bald && !covered) c.plot(12 + s, 5 + bob, skin[4]), c.plot(13 + s, 5 + bob, skin[4]);
      return;
    }
    const int y = 2 + bob;
    if (back) {
      c.shadedEllipse(7 + s, y, 18, 15, hair);
      c.hline(10 + s, 21 + s, y + 13, hair[1]);
      if (st == HairStyle::Ponytail) {
        c.rect(14 + s, y + 12, 4, 8, hair[2]);
        c.vline(17 + s, y + 12, y + 19, hair[1]);
        c.rect(14 + s, y + 11, 4, 1, trim[2]);
      }
      if (st == HairStyle::Long) {
        c.rect(8 + s, y + 11, 16, 9, hair[2]);
        for (int x = 8; x < 24; x += 3) c.vline(x + s, y + 13, y + 19, hair[1]);
        c.hline(8 + s, 23 + s, y + 19, hair[0]);
      }
    } else {
      // The top of the head, cut by the fringe.
      for (int j = 0; j < 7; ++j) {
        const double v = (j + 0.5 - 5.5) / 5.5;
        // Half the width of an ellipse at row j, rounded to the nearest pixel. Row 0 gives 4,
        // columns 12 to 19 before the shift; row 5, the widest, gives 9, columns 7 to 24.
        const int half = int(std::sqrt(std::max(0.0, 1 - v * v)) * 9.0 + 0.5);
        c.hline(16 - half + s, 15 + half + s, y + j, hair[j < 2 ? 3 : j < 5 ? 2 : 1]);
      }
      c.hline(12 + s, 14 + s, y + 1, hair[4]);
      // Fringe: a few locks over the forehead, sideburns down the cheeks.
      c.plot(11 + s, y + 7, hair[1]), c.plot(12 + s, y + 7, hair[1]);
      c.plot(16 + s, y + 7, hair[1]), c.plot(20 + s, y + 7, hair[1]);
      c.plot(17 + s, y + 7, hair[2]);
      c.rect(7 + s, y + 5, 2, 6, hair[1]);
      c.rect(23 + s, y + 5, 2, 6, hair[0]);
      c.plot(9 + s, y + 7, hair[1]), c.plot(22 + s, y + 7, hair[0]);
      if (st == HairStyle::Ponytail) c.rect(23 + s, y + 6, 3, 7, hair[1]);
    }
    if (st == HairStyle::Spiky || st == HairStyle::Wild) {
      // Tufts: little triangles standing up from the crown.
      const int tips[][2] = {{10, 2}, {14, 3}, {18, 3}, {22, 2}};
      for (const auto& t : tips) {
        const int tx = t[0] + s, h = t[1];
        // Each tuft widens downwards by one pixel a row: one, two, then three. The row formula
        // puts the base of every tuft on y + 1, so a taller one reaches further up.
        for (int k = 0; k < h; ++k) c.hline(tx - k / 2, tx + (k + 1) / 2, y + 1 - h + k + 1, hair[k == 0 ? 3 : 2]);
      }
      if (st == HairStyle::Wild) {
        c.rect(6 + s, y + 4, 2, 6, hair[1]);
        c.rect(24 + s, y + 4, 2, 6, hair[0]);
        c.plot(5 + s, y + 7, hair[1]), c.plot(26 + s, y + 7, hair[0]);
      }
    }
    if (st == HairStyle::Topknot) {
      c.shadedEllipse(13 + s, y - 3, 6, 5, hair);
      c.hline(14 + s, 17 + s, y + 1, trim[3]);
    }
  }

  // ---- headgear -----------------------------------------------------------------------
  void headgear() {
    // The same top row as in hairCap(). The two must stay equal for hats to sit on the hair.
    const int y = 2 + bob;
    switch (L.headgear) {
      case Headgear::None: break;
      case Headgear::Headband:
        c.hline(8 + s, 23 + s, y + 5, gear[2]);
        c.hline(8 + s, 23 + s, y + 6, gear[1]);
        if (back) c.vline(17 + s, y + 7, y + 10, gear[1]), c.vline(15 + s, y + 7, y + 9, gear[2]);
        break;
      case Headgear::Bandana:
        for (int j = 0; j < 6; ++j) {
          const double v = (j + 0.5 - 5.5) / 5.5;
          // The same curve as the top of the hair in hairCap(), so for the six rows it covers the
          // cloth hides the front hair exactly. Change both together.
          const int half = int(std::sqrt(std::max(0.0, 1 - v * v)) * 9.0 + 0.5);
          c.hline(16 - half + s, 15 + half + s, y + j, gear[j < 2 ? 3 : 2]);
        }
        c.hline(7 + s, 24 + s, y + 5, gear[1]);
        for (int i = 9; i < 23; i += 4) c.plot(i + s, y + 3, rgb(250, 244, 230));  // dots
        c.rect(back ? 15 + s : 24 + s, y + 5, 2, 5, gear[1]);
        c.plot(back ? 17 + s : 26 + s, y + 9, gear[0]);
        break;
      case Headgear::Circlet:
        c.hline(8 + s, 23 + s, y + 5, gear[3]);
        c.hline(9 + s, 22 + s, y + 6, gear[1]);
        if (!back) c.rect(15 + s, y + 4, 2, 2, accent[3]), c.plot(15 + s, y + 4, accent[4]);
        break;
      case Headgear::Helmet:
      case Headgear::HornedHelm:
        for (int j = 0; j < 7; ++j) {
          const double v = (j + 0.5 - 6.5) / 6.5;
          // Slightly larger than the hair curve: the widest row reaches half width 10, columns 6
          // to 25, and is then overpainted by the rim.
          const int half = int(std::sqrt(std::max(0.0, 1 - v * v)) * 9.5 + 0.5);
          c.hline(16 - half + s, 15 + half + s, y + j, gear[j < 2 ? 4 : j < 4 ? 3 : 2]);
        }
        c.hline(6 + s, 25 + s, y + 6, gear[1]);
        c.hline(7 + s, 24 + s, y + 7, gear[0]);
        if (!back) c.vline(15 + s, y, y + 5, gear[4]);
        if (L.headgear == Headgear::HornedHelm) {
          const uint32_t bone = rgb(238, 230, 206), boneDark = rgb(176, 160, 130);
          c.line(6 + s, y + 5, 4 + s, y + 1, bone), c.line(5 + s, y + 5, 3 + s, y + 1, boneDark);
          c.line(25 + s, y + 5, 27 + s, y + 1, bone), c.line(26 + s, y + 5, 28 + s, y + 1, boneDark);
          c.plot(4 + s, y, bone), c.plot(27 + s, y, bone);
        } else {
          // Little wings at the temples.
          c.line(6 + s, y + 5, 4 + s, y + 2, accent[3]), c.line(25 + s, y + 5, 27 + s, y + 2, accent[3]);
          c.plot(5 + s, y + 5, accent[2]), c.plot(26 + s, y + 5, accent[2]);
        }
        break;
      case Headgear::FullHelm:
        c.shadedEllipse(7 + s, y, 18, 16, gear);
        if (!back) {
          // The visor slit lies on y + 8, which is the eye row 10 + bob. The helm has covered the
          // eyes drawn by face(), and the two accent dots take their place.
          c.hline(9 + s, 22 + s, y + 8, Palette::kInk);
          c.hline(10 + s, 21 + s, y + 9, gear[0]);
          c.plot(12 + s, y + 8, accent[4]), c.plot(19 + s, y + 8, accent[4]);
          c.vline(15 + s, y + 10, y + 13, gear[1]);
        }
        // Plume.
        c.rect(14 + s, y - 2, 4, 3, accent[2]);
        c.hline(14 + s, 17 + s, y - 2, accent[3]);
        c.rect(back ? 15 + s : 16 + s, y + 1, 2, 2, accent[1]);
        break;
      case Headgear::Hood: {
        c.shadedEllipse(6 + s, y - 1, 20, 17, gear);
        if (!back) {
          // The face looks out of the hood.
          c.shadedEllipse(10 + s, y + 5, 12, 10, skin);
          c.hline(11 + s, 20 + s, y + 5, gear[0]);
          const int ey = 10 + bob;
          if (L.outfit == Outfit::Ninja) {
            c.rect(10 + s, ey + 2, 12, 4, gear[1]);  // mask
            c.hline(10 + s, 21 + s, ey + 2, gear[2]);
          }
          if (view == HeroView::FrontLeft) eyes(12, 17, ey);
          else eyes(13, 18, ey);
          c.hline(12 + s, 19 + s, y + 6, hair[2]);  // a fringe peeks out
        } else {
          c.vline(16 + s, y + 2, y + 14, gear[1]);
          if (L.hairStyle == HairStyle::Ponytail) c.rect(14 + s, y + 14, 4, 6, hair[2]);
        }
        break;
      }
      case Headgear::WizardHat: {
        // Brim, then a cone bending back at the tip.
        c.ellipse(4 + s, y + 4, 24, 6, gear[1]);
        c.hline(6 + s, 25 + s, y + 6, gear[2]);
        for (int j = 0; j < 8; ++j) {
          // Integer arithmetic gives half widths 6, 6, 5, 4, 3, 3, 2, 1 from brim to tip. The last
          // two rows also move right by one and two columns, which makes the bend.
          const int half = 6 - j * 3 / 4;
          const int cx = 16 + s + (j > 5 ? (j - 5) : 0);
          c.hline(cx - half, cx + half - 1, y + 5 - j, gear[j < 3 ? 2 : 3]);
          c.plot(cx - half, y + 5 - j, gear[4]);
        }
        c.hline(10 + s, 21 + s, y + 4, trim[2]);
        c.hline(10 + s, 21 + s, y + 3, trim[3]);
        c.plot(15 + s, y + 3, accent[4]);
        break;
      }
      case Headgear::FeatherHat:
        c.ellipse(6 + s, y + 3, 20, 5, gear[1]);
        c.shadedEllipse(9 + s, y - 1, 14, 7, gear);
        c.hline(9 + s, 22 + s, y + 4, trim[2]);
        c.line(20 + s, y + 3, 26 + s, y - 2, accent[3]);
        c.line(21 + s, y + 4, 27 + s, y - 1, accent[2]);
        c.plot(27 + s, y - 2, accent[4]);
        break;
    }
  }

  // ---- weapons and shield -----------------------------------------------------------
  void weapon(int hx, int hy) { weapon(c, hx, hy); }

  // Held upright, the hand's top-left pixel at (hx, hy).
  void weapon(PixelCanvas& c, int hx, int hy) {
    // The parameter c hides the member of the same name, so the same drawing code serves both the
    // cell and the scratch image of weaponForward().
    const Ramp& m = metal;
    const int x = hx;  // the hand's left column
    switch (L.weapon) {
      case Weapon::Sword:
        c.rect(x, hy + 2, 2, 2, leather[1]);              // grip end
        c.hline(x - 2, x + 3, hy - 1, accent[2]);          // cross-guard
        c.vline(x, hy - 12, hy - 2, m[4]);
        c.vline(x + 1, hy - 12, hy - 2, m[2]);
        c.plot(x + 1, hy - 13, m[3]);
        break;
      case Weapon::Katana:
        c.rect(x, hy + 2, 2, 3, trim[0]);
        c.hline(x - 1, x + 2, hy - 1, accent[1]);
        for (int j = 0; j < 12; ++j) {
          // The three rows nearest the tip move one column to the right, which suggests a curved
          // blade.
          const int dx = j > 8 ? 1 : 0;
          c.plot(x + dx, hy - 2 - j, m[4]);
          c.plot(x + 1 + dx, hy - 2 - j, m[1]);
        }
        break;
      case Weapon::Rapier:
        c.rect(x - 1, hy - 1, 4, 2, accent[3]);            // basket guard
        c.plot(x + 1, hy + 2, accent[2]);
        c.vline(x + 1, hy - 14, hy - 2, m[4]);
        c.vline(x, hy - 10, hy - 2, m[1]);
        break;
      case Weapon::Dagger:
        c.hline(x - 1, x + 2, hy - 1, accent[2]);
        c.vline(x, hy - 6, hy - 2, m[4]);
        c.vline(x + 1, hy - 5, hy - 2, m[2]);
        break;
      case Weapon::Axe:
        c.vline(x, hy - 11, hy + 4, wood[2]);
        c.vline(x + 1, hy - 11, hy + 4, wood[1]);
        {
          // A crescent blade on the outer side of the haft.
          const int widths[] = {2, 4, 5, 5, 5, 4, 2};
          // The blade grows away from the body, to the left from the front and to the right from
          // behind. leftView() sets back for a moment to get the second case.
          const int dir = back ? 1 : -1, base = back ? x + 2 : x - 1;
          for (int j = 0; j < 7; ++j) {
            const int w = widths[j];
            // The outermost pixel is the bright cutting edge, the one next to the haft the
            // darkest, and the rest a middle tone.
            for (int k = 0; k < w; ++k) c.plot(base + dir * k, hy - 12 + j, k == w - 1 ? m[4] : k == 0 ? m[1] : m[2]);
          }
        }
        break;
      case Weapon::Hammer:
        c.vline(x, hy - 9, hy + 4, wood[2]);
        c.vline(x + 1, hy - 9, hy + 4, wood[1]);
        c.shadedRect(x - 4, hy - 14, 10, 6, m);
        c.hline(x - 4, x + 5, hy - 14, m[4]);
        break;
      case Weapon::Mace:
        c.vline(x, hy - 6, hy + 3, wood[2]);
        c.vline(x + 1, hy - 6, hy + 3, wood[1]);
        c.shadedEllipse(x - 2, hy - 12, 6, 6, Palette::ramp(Material::Gold));
        c.plot(x, hy - 13, m[4]), c.plot(x - 3, hy - 9, m[4]), c.plot(x + 4, hy - 9, m[4]);
        break;
      case Weapon::Staff:
        c.vline(x, hy - 14, hy + 6, wood[2]);
        c.vline(x + 1, hy - 14, hy + 6, wood[1]);
        c.shadedEllipse(x - 2, hy - 19, 6, 6, accent);
        c.plot(x - 1, hy - 18, rgb(255, 255, 255));
        break;
      case Weapon::Wand:
        c.vline(x, hy - 6, hy + 2, Palette::ramp(Material::Gold)[3]);
        c.vline(x + 1, hy - 6, hy + 2, Palette::ramp(Material::Gold)[1]);
        c.hline(x - 2, x + 3, hy - 9, accent[3]);
        c.vline(x, hy - 11, hy - 7, accent[3]);
        c.vline(x + 1, hy - 11, hy - 7, accent[2]);
        c.plot(x, hy - 9, rgb(255, 255, 255));
        break;
      case Weapon::Spear:
        c.vline(x, std::max(0, hy - 20), hy + 6, wood[2]);
        c.vline(x + 1, std::max(0, hy - 20), hy + 6, wood[1]);
        // The head is two pixels wide for two rows and then four wide for three, ending just above
        // the shaft, which starts at hy - 20.
        for (int j = 0; j < 5; ++j) c.hline(x - (j > 1 ? 1 : 0), x + 1 + (j > 1 ? 1 : 0), hy - 25 + j, m[j < 2 ? 4 : 2]);
        c.hline(x - 2, x + 3, hy - 20, accent[2]);
        break;
      case Weapon::Bow: {
        const int dir = back ? 1 : -1;  // the bow's belly points away from the body
        for (int j = -9; j <= 6; ++j) {
          const double t = (j + 1.5) / 8.0;
          // A parabola centred between j = -2 and j = -1, where the offset rounds to 3. At both
          // ends, j = -9 and j = 6, it rounds to 0, so the limbs meet the string.
          const int off = int(std::lround((1 - t * t) * 3.0));
          c.plot(x + (dir > 0 ? 1 : 0) + dir * off, hy + j, wood[3]);
          c.plot(x + (dir > 0 ? 2 : -1) + dir * off, hy + j, wood[1]);
        }
        c.vline(x + (dir > 0 ? 1 : 0), hy - 9, hy + 6, rgb(236, 236, 220));
        break;
      }
      case Weapon::Fists: break;
    }
  }

  // Held pointing forward (to the left) at the hand: the upright drawing turned a quarter.
  void weaponForward(int hx, int hy) {
    // Twice the cell size, so that the upright weapon fits around the hand at (32, 40) before it
    // is turned.
    Image tmp(kCell * 2, kCell * 2);
    PixelCanvas tc(tmp);
    const int px = kCell, py = kCell + 8;
    weapon(tc, px, py);
    for (int y = 0; y < tmp.height; ++y)
      for (int x = 0; x < tmp.width; ++x) {
        const uint32_t col = tmp.at(x, y);
        // Transparent scratch pixels are skipped, so the body already painted stays visible around
        // the weapon.
        if (!(col >> 24)) continue;
        const int dx = x - px, dy = y - py;
        // Up becomes left: a blade pixel 12 rows above the hand lands 12 columns to its left. The
        // + 1 maps the 2 x 2 hand square onto itself; without it the weapon would sit one row too
        // high.
        c.plot(hx + dy, hy - dx + 1, col);
      }
  }

  // A weapon hand is held two columns further out than an empty one. Fists count as empty.
  int handX(int side) const {
    const bool holds = side == weaponSide() && L.weapon != Weapon::Fists;
    if (side == 0) return holds ? 7 : 9;
    return holds ? 23 : 21;
  }

  void shield(int side) {
    if (!L.shield) return;
    const int x = side == 0 ? 5 : 20, y = 17 + bob;
    // From behind, the shield shows its plain wooden inner side, without rim or emblem.
    if (back) {
      c.shadedEllipse(x, y, 8, 10, wood);
      c.vline(x + 3, y + 1, y + 8, wood[1]);
      return;
    }
    c.shadedEllipse(x, y, 8, 10, metal);
    c.shadedEllipse(x + 1, y + 1, 6, 8, Palette::fromBase(L.trim));
    c.vline(x + 3, y + 2, y + 7, accent[3]);
    c.hline(x + 2, x + 5, y + 4, accent[3]);
  }

  // ---- assembled views ------------------------------------------------------------------
  void frontOrBack() {
    hairBehind();
    capeBehind();
    // The shield always goes to the other hand, 1 - ws, so the two swap sides together when the
    // hero is seen from behind.
    const int ws = weaponSide();
    // Seen from behind, the weapon is held in front of the body, mostly hidden by it.
    legs();
    torso();
    capeOver();
    arms();
    face();
    hairCap();
    headgear();
    shield(1 - ws);
    weapon(handX(ws), handY(ws));
    if (pose == HeroPose::Victory && step == 2) {
      const Ramp sparkle = Palette::ramp(Material::Gold);
      c.plot(26, 6, sparkle[4]), c.plot(25, 7, sparkle[3]), c.plot(27, 7, sparkle[3]), c.plot(26, 8, sparkle[3]);
      c.plot(4, 13, sparkle[4]), c.plot(3, 14, sparkle[2]), c.plot(5, 14, sparkle[2]);
    }
  }

  // Draws a slanted leg from hipX to footX. The boot rows are fixed at 28 and 29, so bob only
  // changes the length of the leg.
  void sideLeg(int hipX, int footX, uint32_t col, uint32_t boot) {
    const int top = 24 + bob;
    for (int r = top; r <= 27; ++r) {
      const double t = double(r - top) / std::max(1, 27 - top);
      // With hip 15, foot 17 and bob -1 the five rows start at columns 15, 16, 16, 17, 17; the
      // boot then covers 16 to 19.
      const int x = int(std::lround(hipX + (footX - hipX) * t));
      c.hline(x, x + 2, r, col);
    }
    c.hline(footX - 1, footX + 2, 28, boot);
    c.hline(footX - 1, footX + 2, 29, boot);
  }

  void leftView() {
    // Facing left: the face on the left, the back of the head and the cape to the right.
    const int far = step == 1 ? 17 : step == 2 ? 11 : 15, near = step == 1 ? 11 : step == 2 ? 17 : 14;
    const bool robe = L.outfit == Outfit::Robe;
    if (L.cape) {
      c.rect(18, 16 + bob, 5, 11 - bob, cape[1]);
      c.vline(22, 18 + bob, 26, cape[0]);
      c.plot(23, 25, cape[0]), c.plot(23, 26, cape[0]);
    }
    if (L.hairStyle == HairStyle::Long && L.headgear != Headgear::Hood)
      c.rect(17, 9 + bob, 6, 12, hair[1]);
    // A robe hides the legs; the toes are added later, on top of the skirt.
    if (!robe) {
      const Ramp& pants = L.outfit == Outfit::Armor ? metal : trim;
      sideLeg(15, far, pants[1], L.outfit == Outfit::Ninja ? cloth[0] : leather[1]);
      sideLeg(14, near, pants[2], L.outfit == Outfit::Ninja ? cloth[1] : leather[2]);
    }
    // Heavy weapons ride on the back, their heads over the shoulder.
    const bool heavy = L.weapon == Weapon::Axe || L.weapon == Weapon::Hammer || L.weapon == Weapon::Mace;
    if (heavy) {
      // weapon() reads back to choose the side of the axe blade. It is false throughout the
      // profile and must be false again before a bow is drawn below, or the bow would point
      // backwards.
      back = true;  // the blade faces away from the body, as it does seen from behind
      weapon(21, 28 + bob);
      back = false;
    }
    // Far arm behind the body.
    const int swing = step == 1 ? -3 : step == 2 ? 3 : 0;
    // The far arm moves one column against the near hand: column 17 when the hand swings to the
    // left, 15 when it swings to the right.
    c.rect(16 - swing / 2, 17 + bob, 2, 5, cloth[0]);
    // Body.
    const int y = 16 + bob;
    c.shadedRect(12, y, 8, 8, cloth);
    if (robe) {
      // As in torso(), the hem ends on row 27 for any bob. The skirt spreads faster at the front
      // than at the back: its last row spans columns 10 to 20 when bob is 0.
      for (int r = 0; r < 6 - bob; ++r) c.hline(12 - r / 2, 19 + r / 3, y + 6 + r, r == 5 - bob ? cloth[1] : cloth[2]);
      c.rect((step == 1 ? 9 : step == 2 ? 15 : 11), 28, 3, 2, leather[1]);
    }
    if (L.outfit == Outfit::Armor) c.shadedEllipse(13, y - 1, 6, 5, cloth);
    c.hline(12, 19, y + 5, L.outfit == Outfit::Tunic ? leather[1] : trim[2]);
    // Head.
    c.shadedEllipse(8, 3 + bob, 15, 14, skin);
    c.plot(7, 12 + bob, skin[2]);  // nose
    const bool covered = L.headgear == Headgear::Hood || L.headgear == Headgear::FullHelm;
    const int hy = 2 + bob;
    if (!covered && L.hairStyle != HairStyle::Bald) {
      // Hair: all of the back of the head, the top, and a fringe over the brow.
      for (int j = 0; j < 14; ++j) {
        const double v = (j + 0.5 - 7.0) / 7.0;
        const int half = int(std::sqrt(std::max(0.0, 1 - v * v)) * 8.5 + 0.5);
        const int x0 = 16 - half, x1 = 15 + half;
        // From row 7 down the hair starts at column 13 and leaves the face, to the left of it,
        // uncovered.
        const int from = j < 7 ? x0 : std::max(x0, 13);
        c.hline(from, x1 + 1, hy + j, hair[j < 3 ? 3 : j < 9 ? 2 : 1]);
      }
      c.plot(9, hy + 7, hair[1]), c.plot(10, hy + 7, hair[2]);
      if (L.hairStyle == HairStyle::Spiky || L.hairStyle == HairStyle::Wild) {
        c.line(18, hy + 1, 21, hy - 2, hair[2]);
        c.line(21, hy + 3, 25, hy + 1, hair[2]);
        c.line(14, hy, 15, hy - 2, hair[3]);
        if (L.hairStyle == HairStyle::Wild) c.rect(22, hy + 5, 3, 7, hair[1]);
      }
      if (L.hairStyle == HairStyle::Ponytail) c.rect(23, hy + 5, 3, 8, hair[1]), c.plot(24, hy + 4, trim[2]);
      if (L.hairStyle == HairStyle::Topknot) c.shadedEllipse(15, hy - 3, 6, 5, hair);
    }
    if (L.hairStyle == HairStyle::Bald && !covered) c.plot(12, 5 + bob, skin[4]);
    // Headgear in profile.
    const uint32_t g2 = gear[2], g3 = gear[3], g1 = gear[1];
    switch (L.headgear) {
      case Headgear::Headband: c.hline(8, 23, hy + 5, g2), c.rect(23, hy + 5, 3, 2, g1), c.plot(26, hy + 7, g1); break;
      case Headgear::Bandana:
        // The comparison counts as 0 or 1, so the lower rows start one column further left and
        // reach over the brow.
        for (int j = 0; j < 6; ++j) c.hline(9 - (j > 3), 23, hy + j, j < 2 ? g3 : g2);
        c.rect(23, hy + 5, 3, 4, g1);
        break;
      case Headgear::Circlet: c.hline(8, 23, hy + 5, g3), c.plot(8, hy + 5, accent[3]); break;
      case Headgear::Helmet:
      case Headgear::HornedHelm:
        for (int j = 0; j < 7; ++j) c.hline(9 - (j > 4), 23, hy + j, gear[j < 2 ? 4 : j < 4 ? 3 : 2]);
        c.hline(6, 24, hy + 6, gear[1]);
        if (L.headgear == Headgear::HornedHelm) c.line(14, hy, 11, hy - 3, rgb(238, 230, 206)), c.line(15, hy, 12, hy - 3, rgb(176, 160, 130));
        else c.line(22, hy + 4, 25, hy + 1, accent[3]);
        break;
      case Headgear::FullHelm:
        c.shadedEllipse(7, hy, 17, 16, gear);
        c.hline(7, 14, hy + 8, Palette::kInk);
        c.plot(9, hy + 8, accent[4]);
        c.rect(15, hy - 2, 6, 3, accent[2]);
        break;
      case Headgear::Hood:
        c.shadedEllipse(7, hy - 1, 18, 17, gear);
        c.shadedEllipse(7, hy + 5, 7, 10, skin);
        if (L.outfit == Outfit::Ninja) c.rect(6, hy + 10, 8, 4, gear[1]);
        break;
      case Headgear::WizardHat:
        c.ellipse(3, hy + 4, 24, 5, gear[1]);
        for (int j = 0; j < 8; ++j) {
          // The tip bends further than in the front view, by 2, 4 and 6 columns over the last
          // three rows, since the hat is seen from the side.
          const int half = 6 - j * 3 / 4, cx = 16 + (j > 4 ? (j - 4) * 2 : 0);
          c.hline(cx - half, cx + half - 1, hy + 5 - j, gear[j < 3 ? 2 : 3]);
        }
        c.hline(10, 21, hy + 4, trim[2]);
        break;
      case Headgear::FeatherHat:
        c.ellipse(5, hy + 3, 20, 5, gear[1]);
        c.shadedEllipse(9, hy - 1, 13, 7, gear);
        c.line(18, hy + 2, 25, hy - 2, accent[3]);
        break;
      case Headgear::None: break;
    }
    // Drawn after the headgear, because a hood or full helm would otherwise paint over the eye.
    // The profile has a single one.
    eyes(10, -1, 10 + bob);
    // Near arm and hand, swinging opposite the near leg.
    const int hx = 14 + swing;
    // The near hand is always on row 22 + bob and only swings sideways. The profile does not use
    // armsUp or weaponUp.
    c.rect(15, 17 + bob, 2, 4, cloth[2]);
    c.line(15, 20 + bob, hx, 22 + bob, cloth[2]);
    if (L.weapon == Weapon::Fists) c.rect(hx - 1, 22 + bob, 3, 3, accent[2]);
    else c.rect(hx, 22 + bob, 2, 2, skin[2]);
    if (L.shield) {
      // Seen almost edge-on, so it is only four pixels wide instead of eight.
      c.shadedEllipse(9, 17 + bob, 4, 10, metal);
      c.vline(10, 18 + bob, 25 + bob, Palette::fromBase(L.trim)[2]);
    }
    const bool upright = L.weapon == Weapon::Staff || L.weapon == Weapon::Spear || L.weapon == Weapon::Bow;
    // Long weapons stay upright beside the body; the remaining light ones point forward. Fists
    // also reach weaponForward(), where weapon() draws nothing and nothing is copied.
    if (upright) weapon(hx, 22 + bob);
    else if (!heavy) weaponForward(hx, 22 + bob);
  }

  Image paint() {
    // A knocked-out hero looks the same for every view and step, and down() adds its own outline
    // and shadow.
    if (pose == HeroPose::Down) return down();
    if (view == HeroView::Left) leftView();
    else frontOrBack();
    // Outlined before the shadow is added, so that the shadow gets no outline of its own.
    c.outline();
    // The shadow shrinks from 14 to 10 pixels in the victory jump, when the feet are off the
    // ground.
    return withShadow(img, pose == HeroPose::Victory && step == 1 ? 10 : 14);
  }

  // Knocked out: the front view, eyes shut and weapon gone, lying on its back.
  Image down() {
    HeroLook unarmed = L;
    unarmed.weapon = Weapon::Fists;
    unarmed.shield = false;
    // Without a weapon the hands are drawn as fists in the accent colour. For a hero who normally
    // holds something, accent becomes trim, which also recolours details such as a plume or a
    // circlet stone.
    unarmed.accent = L.weapon == Weapon::Fists ? L.accent : L.trim;
    Painter p(unarmed, HeroView::Front, HeroPose::Down, 0);
    // Calls the drawing step directly: paint() with this pose would come back to down() without
    // end.
    p.frontOrBack();
    Image lying(kCell, kCell);
    // Turned a quarter to the left: head on the left, feet on the right, on the ground.
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        // Upright rows become columns, so the head ends up on the left. Upright column x goes to
        // row 36 - x: the body's middle, 15 and 16, lands on rows 21 and 20, and the + 5 lowers
        // the figure towards the ground.
        const int dx = y, dy = kCell - 1 - x + 5;
        // Columns 0 to 4 would fall below the cell and are dropped. The row cannot be negative, as
        // x = 31 still gives 5.
        if (dy < kCell) lying.set(dx, dy, p.img.at(x, y));
      }
    PixelCanvas lc(lying);
    lc.outline();
    // Dazed stars over the head.
    const uint32_t star = Palette::ramp(Material::Gold)[4];
    // Plotted after the outline, so the stars have no dark border.
    lc.plot(5, 8, star), lc.plot(4, 9, star), lc.plot(6, 9, star), lc.plot(5, 10, star);
    lc.plot(10, 6, star), lc.plot(9, 7, Palette::ramp(Material::Gold)[2]), lc.plot(11, 7, Palette::ramp(Material::Gold)[2]);
    Image out(kCell, kCell);
    PixelCanvas oc(out);
    // A longer shadow than in withShadow(), to match the length of the lying body.
    oc.ellipse(3, 26, 27, 5, withAlpha(Palette::kInk, 70));
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (lying.at(x, y) >> 24) oc.plot(x, y, lying.at(x, y));
    return out;
  }

  // Paints the shadow on a fresh image first and the sprite over it. Copying only pixels with some
  // alpha lets the shadow show between and beside the feet.
  static Image withShadow(const Image& sprite, int width) {
    Image out(kCell, kCell);
    PixelCanvas oc(out);
    oc.ellipse(16 - width / 2, 27, width, 4, withAlpha(Palette::kInk, 80));
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (sprite.at(x, y) >> 24) oc.plot(x, y, sprite.at(x, y));
    return out;
  }
};

}  // namespace

// The Painter lives only for this call, so look needs to stay valid no longer than that.
Image HeroPainter::frame(const HeroLook& look, HeroView view, HeroPose pose, int step) {
  Painter p(look, view, pose, step);
  return p.paint();
}

}  // namespace zen
