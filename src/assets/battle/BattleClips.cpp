/*
 * Builds the battle's vector-drawn clips in code, one builder per asset name, from a few shared
 * helpers for shapes, text fields, gauges and framed panels. battleClip picks the builder by name
 * and builds a fresh clip on each call, so two callers never share children or text. Most builders
 * fill a single frame and stop; the critical flash prepares its frames in advance and ends itself
 * with a frame script, and the item row switches between two looks.
 */
#include "assets/battle/BattleClips.h"

#include <cmath>
#include <string>

#include "platform/display/Make.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

// The same night blues as the rest of the game's panels.
constexpr uint32_t kDeep = 0x0C1024, kNavy = 0x1B2550, kEdge = 0x8FA8E0, kInk = 0x181024;

std::shared_ptr<Shape> shape(const std::string& name = "") {
  auto s = make<Shape>();
  if (!name.empty()) s->setName(name);
  return s;
}

std::shared_ptr<TextField> text(const std::string& name, double x, double y, double size, uint32_t color,
                                TextFieldAutoSize align = TextFieldAutoSize::Left, double width = 0) {
  auto tf = make<TextField>();
  tf->setName(name);
  tf->setSelectable(false);
  tf->setMouseEnabled(false);
  TextFormat f;
  f.font = "mainFont";
  f.size = size;
  f.color = color;
  tf->setDefaultTextFormat(f);
  tf->setX(x);
  tf->setY(y);
  // A width of 0 leaves the field's own default width in place, for fields that are sized by their
  // text; the centred ones pass a real width to be centred in.
  if (width > 0) tf->setWidth(width);
  tf->setAutoSize(align);
  return tf;
}

// A bar: a dark trough and a fill child b of full width, scaled by the battle.
std::shared_ptr<MovieClip> bar(const std::string& name, double w, double h, uint32_t from, uint32_t to) {
  auto clip = make<MovieClip>();
  clip->setName(name);
  auto trough = shape();
  // The trough reaches 2 units beyond the fill on each side, so a dark rim stays visible even when
  // b is at full width.
  trough->graphics().beginFill(kInk, 0.85);
  trough->graphics().drawRect(-2, -2, w + 4, h + 4);
  trough->graphics().endFill();
  auto b = shape("b");
  Matrix m;
  // The quarter turn makes the gradient run from top to bottom. Its lightest point lies at 110 of
  // 255, a little above the middle, which gives the fill a rounded look.
  m.createGradientBox(w, h, 3.14159265358979 / 2);
  b->graphics().beginGradientFill(GradientType::Linear, {to, from, to}, {1, 1, 1}, {0, 110, 255}, m);
  b->graphics().drawRect(0, 0, w, h);
  b->graphics().endFill();
  b->graphics().beginFill(0xFFFFFF, 0.35);
  // The highlight covers the top quarter, but at least one unit: a bar 10 high gets 2.5.
  b->graphics().drawRect(0, 0, w, std::max(1.0, h / 4));
  b->graphics().endFill();
  clip->setFrames({{{trough, b}, ""}});
  clip->stop();
  return clip;
}

void panel(Graphics& g, double x, double y, double w, double h, double alpha) {
  g.lineStyle(3, kEdge, 1);
  g.beginFill(kNavy, alpha);
  g.drawRoundRect(x, y, w, h, 18, 18);
  g.endFill();
  g.lineStyle(1, 0x000000, 0.6);
  g.drawRoundRect(x + 4, y + 4, w - 8, h - 8, 12, 12);
  // Clearing the line style keeps outlines off whatever the caller draws next on the same
  // Graphics.
  g.lineStyle();
}

std::shared_ptr<MovieClip> battlemc() {
  auto clip = make<MovieClip>();
  // The arena: the field dimmed behind a dusk sky and a lit floor under the enemy; drawn for
  // the 1080-high screen, the 960-high one shows its top.
  auto back = shape();
  Graphics& g = back->graphics();
  Matrix sky;
  sky.createGradientBox(640, 980, 3.14159265358979 / 2, 0, 100);
  g.beginGradientFill(GradientType::Linear, {0x1A1238, 0x2A2458, 0x0E0A1E}, {0.97, 0.95, 0.98}, {0, 150, 255}, sky);
  g.drawRect(0, 100, 640, 980);
  g.endFill();
  Matrix floor;
  floor.createGradientBox(560, 120, 0, 40, 540);
  g.beginGradientFill(GradientType::Radial, {0x5A4C8C, 0x2A2458}, {0.9, 0}, {0, 255}, floor);
  g.drawEllipse(40, 540, 560, 120);
  g.endFill();
  for (int i = 0; i < 28; ++i) {  // a few fixed stars
    // The remainders scatter the stars without a random source, so the sky is the same on each
    // build. Star 7 lands at x = 692 mod 640 = 52 and y = 110 + 371 mod 150 = 181.
    const double x = std::fmod(i * 97.0 + 13, 640), y = 110 + std::fmod(i * 53.0, 150);
    g.beginFill(0xC8D4FF, 0.35 + 0.02 * (i % 7));
    g.drawRect(x, y, i % 5 == 0 ? 2 : 1, i % 5 == 0 ? 2 : 1);
    g.endFill();
  }
  // The player's HP panel under the hero.
  auto hpPanel = shape();
  panel(hpPanel->graphics(), 100, 690, 440, 72, 0.85);
  auto label = text("hplabel", 116, 700, 22, 0xFFE08A);
  label->setText("HP");
  auto hpbar = bar("myhpbar", 360, 14, 0x7CF08A, 0x1E8C4A);
  hpbar->setX(162);
  hpbar->setY(708);
  // The black copy sits one unit right of and below hptxt and comes earlier in the child list, so
  // it reads as a shadow. Both fields have to be given the same string.
  auto hpback = text("hptxtback", 163, 727, 22, 0x000000, TextFieldAutoSize::Center, 360);
  auto hp = text("hptxt", 162, 726, 22, 0xFFFFFF, TextFieldAutoSize::Center, 360);
  clip->setFrames({{{back, hpPanel, label, hpbar, hpback, hp}, ""}});
  clip->stop();
  return clip;
}

std::shared_ptr<MovieClip> enehpbarMc() {
  auto clip = make<MovieClip>();
  std::vector<std::shared_ptr<DisplayObject>> kids;
  // Five gauges side by side in one 400-wide row; each is scaled with the row.
  static const uint32_t colours[5][2] = {{0xFF6A5A, 0xA8182A}, {0xFFB05A, 0xB4561A}, {0xFFE66A, 0xA88A1A},
                                         {0x9AF06A, 0x3A8A1A}, {0x6AD8FF, 0x1A6AA8}};
  for (int i = 0; i < 5; ++i) {
    auto gauge = bar("g" + std::to_string(i + 1), 400, 10, colours[i][0], colours[i][1]);
    // At -12 a gauge 10 high, with its rim of 2, ends exactly on the clip's origin: -12 + 10 + 2 =
    // 0.
    gauge->setY(-12);
    kids.push_back(gauge);
  }
  clip->setFrames({{kids, ""}});
  clip->stop();
  return clip;
}

std::shared_ptr<MovieClip> criticalmc() {
  auto clip = make<MovieClip>();
  std::vector<MovieClip::Frame> frames;
  frames.push_back({{}, ""});
  for (int f = 2; f <= 18; ++f) {
    // t runs from 0 on frame 2 to 1 on frame 18. The white flash has faded out by frame 9, where t
    // is 7/16, while the ring goes on spreading.
    const double t = (f - 2) / 16.0;
    auto s = shape();
    Graphics& g = s->graphics();
    // A white flash over the whole screen, then a red ring spreading from the hit.
    g.beginFill(0xFFFFFF, std::max(0.0, 0.7 - t * 1.6));
    g.drawRect(-320, -300, 640, 1080);
    g.endFill();
    // The square root makes the ring leap out and then slow down: r is 40 at first, 250 at a
    // quarter of the time and 460 at the end.
    const double r = 40 + 420 * std::sqrt(t);
    g.lineStyle(6 + 18 * (1 - t), 0xFF3010, 0.8 * (1 - t));
    g.drawCircle(0, 0, r);
    g.lineStyle(2, 0xFFE0A0, 0.9 * (1 - t));
    g.drawCircle(0, 0, r * 0.8);
    g.lineStyle();
    for (int k = 0; k < 12; ++k) {
      const double a = k * 3.14159265358979 / 6 + 0.2;
      g.lineStyle(3 * (1 - t) + 1, 0xFFD060, 0.7 * (1 - t));
      g.moveTo(std::cos(a) * r * 0.5, std::sin(a) * r * 0.5);
      g.lineTo(std::cos(a) * r * 1.2, std::sin(a) * r * 1.2);
    }
    g.lineStyle();
    frames.push_back({{s}, ""});
  }
  clip->setFrames(std::move(frames));
  // The script captures a plain pointer because the clip holds the script; a shared_ptr here would
  // make the clip keep itself alive. Since the script also hides the clip, replaying it means
  // making it visible again.
  MovieClip* self = clip.get();
  clip->addFrameScript(18, [self] {
    self->stop();
    self->setVisible(false);
  });
  clip->gotoAndStop(1);
  return clip;
}

std::shared_ptr<MovieClip> backkuroAmc() {
  auto clip = make<MovieClip>();
  auto s = shape();
  s->graphics().beginFill(0x05040C, 0.72);
  s->graphics().drawRect(0, 0, 100, 100);
  s->graphics().endFill();
  clip->setFrames({{{s}, ""}});
  clip->stop();
  return clip;
}

std::shared_ptr<MovieClip> itemClip() {
  auto clip = make<MovieClip>();
  clip->setName("item");
  auto look = [](uint32_t fill, uint32_t edge) {
    auto s = shape();
    Graphics& g = s->graphics();
    g.lineStyle(2, edge, 1);
    g.beginFill(fill, 0.9);
    g.drawRoundRect(0, 0, 520, 106, 14, 14);
    g.endFill();
    g.lineStyle();
    g.beginFill(0x000000, 0.35);
    g.drawRoundRect(20, 21, 64, 64, 8, 8);
    g.endFill();
    return s;
  };
  // One text field is placed in both frames, so a name set once shows whichever look is chosen.
  auto name = text("itemnametxt", 104, 40, 26, 0xFFFFFF);
  // Frame 1 weapons and armour, frame 2 accessories.
  clip->setFrames({{{look(0x23407A, 0x9CC0FF), name}, ""}, {{look(0x4A2A6E, 0xE0A8FF), name}, ""}});
  clip->gotoAndStop(1);
  return clip;
}

std::shared_ptr<MovieClip> BattleResultMc() {
  auto clip = make<MovieClip>();
  auto back = shape();
  panel(back->graphics(), 0, 0, 560, 330, 0.92);
  auto g = text("gtxt", 24, 44, 30, 0xFFE08A);
  auto gp = text("gptxt", 200, 50, 24, 0x9AF06A);
  auto e = text("exptxt", 24, 118, 26, 0xFFFFFF);
  auto ep = text("expptxt", 536, 122, 22, 0x9AD8FF, TextFieldAutoSize::Right, 0);
  // The x is set again once text() has switched on auto size, so the field ends up at 536, the
  // right end of the experience bar (24 + 512).
  ep->setX(536);
  auto eb = bar("expbar", 512, 12, 0x9AD8FF, 0x2A5AA8);
  eb->setX(24);
  eb->setY(158);
  auto item = itemClip();
  item->setX(20);
  item->setY(200);
  clip->setFrames({{{back, g, gp, e, ep, eb, item}, ""}});
  clip->stop();
  return clip;
}

std::shared_ptr<MovieClip> BattleResultItemEnMc() {
  auto clip = make<MovieClip>();
  auto s = shape();
  Matrix m;
  // The offsets are half the box size, which puts the brightest point on the origin. Its height of
  // 106 matches the item row it lights up.
  m.createGradientBox(440, 106, 0, -220, -53);
  s->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xFFF0B0, 0xFFC040}, {1, 0.9, 0},
                                  {0, 120, 255}, m);
  s->graphics().drawRect(-220, -53, 440, 106);
  s->graphics().endFill();
  clip->setFrames({{{s}, ""}});
  clip->stop();
  return clip;
}

}  // namespace

const std::vector<const char*>& battleClipNames() {
  // Each name here needs a branch in battleClip; without one its registered maker would return
  // null.
  static const std::vector<const char*> n = {"battlemc",    "enehpbarMc",     "criticalmc",
                                             "backkuroAmc", "BattleResultMc", "BattleResultItemEnMc"};
  return n;
}

std::shared_ptr<MovieClip> battleClip(std::string_view name) {
  if (name == "battlemc") return battlemc();
  if (name == "enehpbarMc") return enehpbarMc();
  if (name == "criticalmc") return criticalmc();
  if (name == "backkuroAmc") return backkuroAmc();
  if (name == "BattleResultMc") return BattleResultMc();
  if (name == "BattleResultItemEnMc") return BattleResultItemEnMc();
  return nullptr;
}

}  // namespace zen
