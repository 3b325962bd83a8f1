#include "toolkit/BlButton.h"

#include "ToolkitFixture.h"
#include "toolkit/BlButtonGF.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"
#include "platform/render/Renderer.h"

using namespace zen;
using zen::test::ToolkitTest;

using BlButtonTest = ToolkitTest;

namespace {
// The face's fill colours, bottom to top: tells idle from pressed.
uint32_t faceBottom(const Bl& b) {
  for (const auto& l : b.graphics().layers())
    if (!l.isStroke)
      if (auto* g = std::get_if<GradientFill>(&l.fill)) return g->colors.front();
  return 0;
}
constexpr uint32_t kIdle = 0x555555, kPressed = 0x262626;

std::shared_ptr<TextField> fixedLabel(double w, double h) {
  auto tf = make<TextField>();
  tf->setWidth(w);
  tf->setHeight(h);
  return tf;
}
}  // namespace

TEST_F(BlButtonTest, ChamferAndOutline) {
  struct Case { int sw, sh, c; };
  for (auto c : {Case{268, 56, 8}, Case{200, 100, 11}, Case{70, 44, 5}, Case{400, 30, 4}})
    EXPECT_EQ(Bl::chamfer(c.sw, c.sh), c.c) << c.sw << "x" << c.sh;

  Bl b(0, 0, 268, 56);
  std::vector<std::pair<double, double>> pts;
  for (const auto& l : b.graphics().layers())
    if (!l.isStroke) {
      for (const auto& op : l.path) pts.emplace_back(op.v[0], op.v[1]);
      break;
    }
  const std::vector<std::pair<double, double>> expect = {{0, 8},   {8, 0},   {260, 0}, {268, 8}, {268, 47},
                                                         {259, 56}, {9, 56}, {0, 47},  {0, 8}};
  ASSERT_GE(pts.size(), expect.size());
  for (std::size_t i = 0; i < expect.size(); ++i) EXPECT_EQ(pts[i], expect[i]) << i;
}

TEST_F(BlButtonTest, HitAreaAndLabelPlacement) {
  auto a = make<BlButton>(0, 0, 268, 56);
  Rect r = a->getRect(a.get());
  EXPECT_DOUBLE_EQ(r.x, -2.5);
  EXPECT_DOUBLE_EQ(r.x + r.width, 270.5);
  EXPECT_DOUBLE_EQ(r.y, -14);
  EXPECT_DOUBLE_EQ(r.y + r.height, 70);
  auto b = make<BlButton>(0, 0, 70, 44, nullptr, nullptr, 1, 0, 0, 12, 20);
  r = b->getRect(b.get());
  EXPECT_DOUBLE_EQ(r.x, -6);
  EXPECT_DOUBLE_EQ(r.width, 82);
  EXPECT_DOUBLE_EQ(r.y, -10);
  EXPECT_DOUBLE_EQ(r.height, 64);

  auto l1 = make<BlButton>(0, 0, 268, 56, fixedLabel(100, 40));
  EXPECT_EQ(l1->TF->x(), 83);
  EXPECT_EQ(l1->TF->y(), 8);
  auto l2 = make<BlButton>(0, 0, 268, 56, fixedLabel(100.5, 40));
  EXPECT_EQ(l2->TF->x(), 82);
}

TEST_F(BlButtonTest, FacesFollowThePointerAndColourStatesGateIt) {
  auto under = make<Sprite>();
  under->graphics().beginFill(0, 1);
  under->graphics().drawRect(0, 0, 640, 960);
  stage->addChild(under);
  auto box = stage->addChild(make<Sprite>());
  auto one = box->addChild(make<BlButton>(20, 100, 268, 56, Tool_Text::TFBlGet(36, "A")));
  auto two = box->addChild(make<BlButton>(20, 300, 268, 56));
  EXPECT_EQ(stage->hitTarget(100, 110), one.get());  // the label does not take the press

  stage->pointerDown(100, 120);
  EXPECT_EQ(faceBottom(*one), kPressed);
  stage->pointerMove(100, 320);
  stage->pointerUp(100, 320);
  EXPECT_EQ(faceBottom(*one), kIdle);
  EXPECT_EQ(faceBottom(*two), kIdle);

  one->OffColorTME();
  EXPECT_EQ(stage->hitTarget(100, 120), under.get());
  EXPECT_EQ(one->colorTransform(), Bl::OffColorT);
  one->NormalColorTME();
  EXPECT_EQ(stage->hitTarget(100, 120), one.get());
  one->OnColorTME();
  EXPECT_NE(stage->hitTarget(100, 120), one.get());

  // Off the stage and back: idle again, and still wired.
  two->on();
  box->removeChild(two);
  EXPECT_EQ(faceBottom(*two), kIdle);
  box->addChild(two);
  stage->pointerDown(100, 320);
  EXPECT_EQ(faceBottom(*two), kPressed);
  stage->pointerUp(100, 320);
}

TEST_F(BlButtonTest, RoundedVariantAndBackdrop) {
  auto gf = make<BlButtonGF>(0, 0, 200, 80, Tool_Text::TFBlGet(30, "FREE\nAPPS"));
  uint32_t ring = 0;
  for (const auto& l : gf->graphics().layers())
    if (auto* g = std::get_if<GradientFill>(&l.fill)) { ring = g->colors.front(); break; }
  EXPECT_EQ(ring, 0xFFFFFFu);  // its own idle face, not the chamfered one
  EXPECT_EQ(gf->TF, nullptr);
  // The label is tilted first and then centred by its tilted box, 5 below the middle.
  auto label = std::dynamic_pointer_cast<TextField>(gf->getChildAt(1));
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->rotation(), -3);
  EXPECT_DOUBLE_EQ(label->x(), (200 - label->width()) * 0.5);
  EXPECT_DOUBLE_EQ(label->y(), (80 - label->height()) * 0.5 + 5);
  Rect r = gf->getRect(gf.get());
  EXPECT_DOUBLE_EQ(r.x, -2);
  EXPECT_DOUBLE_EQ(r.y, -11);

  WindowBackWallSh back(0, 0, 448, 300);
  const GradientFill* radial = nullptr;
  for (const auto& l : back.graphics().layers())
    if (auto* g = std::get_if<GradientFill>(&l.fill)) radial = g;
  ASSERT_NE(radial, nullptr);
  EXPECT_EQ(radial->type, GradientType::Radial);
  EXPECT_DOUBLE_EQ(radial->matrix.tx, 56);
  EXPECT_DOUBLE_EQ(radial->matrix.ty, 37.5);
  EXPECT_DOUBLE_EQ(radial->alphas[0], 0.6);
}

// The face table, driven through the stage as the player's finger would. The parent is built
// off the stage and added afterwards, as dialogs and screens do.
TEST_F(BlButtonTest, FaceTableThroughTheStage) {
  auto box = make<Sprite>();
  box->setX(100);
  box->setY(100);
  box->graphics().beginFill(0x223344, 1);
  box->graphics().drawRect(0, 0, 400, 400);
  box->graphics().endFill();
  auto btn = box->addChild(make<BlButton>(50, 100, 268, 56, Tool_Text::TFBlGet(36, "A")));
  stage->addChild(box);

  // Stage points: on the face, in the hit margin below it (56 high: 14 extra), on the
  // parent's own background, and outside the parent.
  const Point face{200, 220}, margin{200, 268}, inParent{200, 400}, outside{600, 800};
  auto move = [&](Point p) { stage->pointerMove(p.x, p.y); };
  auto down = [&](Point p) { stage->pointerDown(p.x, p.y); };
  auto up = [&](Point p) { stage->pointerUp(p.x, p.y); };
  struct Step {
    const char* what;
    std::function<void()> act;
    uint32_t face;
  };
  const Step steps[] = {
      {"pointer over the parent", [&] { move(inParent); }, kIdle},
      {"rolls over the button", [&] { move(face); }, kPressed},
      {"rolls out to the parent", [&] { move(inParent); }, kIdle},
      {"press in the hit margin", [&] { move(margin); down(margin); }, kPressed},
      {"release on the button", [&] { up(margin); }, kIdle},
      {"press on the face", [&] { down(face); }, kPressed},
      {"held finger leaves button and parent", [&] { move(outside); }, kIdle},
      {"release outside", [&] { up(outside); }, kIdle},
      // The parent's own rules, with the face set by hand so the button's rules stay out.
      {"pointer back over the parent", [&] { move(inParent); btn->on(); }, kPressed},
      {"pointer leaves the parent", [&] { move(outside); }, kIdle},
      {"press on the parent", [&] { move(inParent); down(inParent); btn->on(); }, kPressed},
      {"release anywhere in the parent", [&] { up(inParent); }, kIdle},
      // Off the stage and back, directly and with the whole parent.
      {"button leaves the stage", [&] { btn->on(); box->removeChild(btn); }, kIdle},
      {"pointer where it was", [&] { move(face); }, kIdle},
      {"back on the stage, rolled over", [&] { box->addChild(btn); move(inParent); move(face); }, kPressed},
      {"parent leaves the stage", [&] { stage->removeChild(box); }, kIdle},
      {"parent back, pressed", [&] { stage->addChild(box); move(inParent); down(face); }, kPressed},
      {"released", [&] { up(face); }, kIdle},
      // A greyed button gets no pointer events of its own: it stays idle.
      {"greyed, rolled over and pressed", [&] { btn->OffColorTME(); move(inParent); move(face); down(face); }, kIdle},
      {"greyed, released", [&] { up(face); }, kIdle},
      {"normal again, pressed", [&] { btn->NormalColorTME(); move(inParent); down(face); }, kPressed},
      {"released again", [&] { up(face); }, kIdle},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(faceBottom(*btn), s.face) << s.what;
  }
  // The press of a greyed button went to the parent beneath it.
  btn->OffColorTME();
  EXPECT_EQ(stage->hitTarget(face.x, face.y), box.get());
  EXPECT_EQ(stage->hitTarget(margin.x, margin.y), box.get());

  // The rounded variant switches its own faces through the same wiring.
  auto gf = box->addChild(make<BlButtonGF>(50, 250, 200, 80));
  auto ring = [&] {
    for (const auto& l : gf->graphics().layers())
      if (auto* g = std::get_if<GradientFill>(&l.fill)) return g->colors.front();
    return 0u;
  };
  move(inParent);
  move({200, 390});
  EXPECT_EQ(ring(), 0xFFAA33u);
  move(outside);
  EXPECT_EQ(ring(), 0xFFFFFFu);
}

// Both faces: the fill runs from its first colour at the bottom edge to its second at the
// top; the stroke is 3 wide on whole pixels with round joins, white when idle and a radial
// gold centred at (sw / 8, sh / 8) with radii 0.625 sw and 0.625 sh when pressed.
TEST_F(BlButtonTest, FaceColoursAndGradients) {
  Bl b(0, 0, 268, 56);
  struct Face { bool pressed; uint32_t bottom, top; };
  for (auto f : {Face{false, 0x555555, 0x777777}, Face{true, 0x262626, 0x3A3A3A}}) {
    f.pressed ? b.on() : b.off();
    const GradientFill* fill = nullptr;
    const LineStyle* line = nullptr;
    for (const auto& l : b.graphics().layers()) {
      if (l.isStroke) line = &l.line;
      else if (auto* g = std::get_if<GradientFill>(&l.fill)) fill = g;
    }
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(fill->colors, (std::vector<uint32_t>{f.bottom, f.top})) << f.pressed;
    EXPECT_EQ(fill->alphas, (std::vector<double>{1, 1}));
    Point start = fill->matrix.transformPoint({-819.2, 0}), end = fill->matrix.transformPoint({819.2, 0});
    EXPECT_NEAR(start.x, 134, 1e-9);
    EXPECT_NEAR(start.y, 56, 1e-9);
    EXPECT_NEAR(end.y, 0, 1e-9);
    EXPECT_EQ(line->thickness, 3);
    EXPECT_TRUE(line->pixelHinting);
    EXPECT_EQ(line->joints, JointStyle::Round);
    EXPECT_EQ(line->color, 0xFFFFFFu);
    EXPECT_EQ(line->gradient.has_value(), f.pressed);
    if (line->gradient) {
      const auto& g = *line->gradient;
      EXPECT_EQ(g.type, GradientType::Radial);
      EXPECT_EQ(g.colors, (std::vector<uint32_t>{0xFFB600, 0xFFEB54}));
      Point c = g.matrix.transformPoint({0, 0}), edge = g.matrix.transformPoint({819.2, 819.2});
      EXPECT_NEAR(c.x, 268 / 8.0, 1e-9);
      EXPECT_NEAR(c.y, 56 / 8.0, 1e-9);
      EXPECT_NEAR(edge.x - c.x, 0.625 * 268, 1e-9);
      EXPECT_NEAR(edge.y - c.y, 0.625 * 56, 1e-9);
    }
  }
}

// The backdrop's frame, from outside in: 1 pixel black, 3 white, 1 black, then the blue.
TEST_F(BlButtonTest, BackdropFrameReadsBlackWhiteBlack) {
  WindowBackWallSh back(0, 0, 448, 300, 1);
  Renderer r;
  Image img = r.renderToImage(back, 448, 300);
  auto px = [&](int x, int y) { return img.pixels[std::size_t(y) * img.width + x]; };
  const uint32_t expect[] = {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(px(224, i), expect[i]) << "top " << i;
    EXPECT_EQ(px(i, 150), expect[i]) << "left " << i;
    EXPECT_EQ(px(447 - i, 150), expect[i]) << "right " << i;
    EXPECT_EQ(px(224, 299 - i), expect[i]) << "bottom " << i;
  }
  const uint32_t inside = px(224, 6);
  EXPECT_GT(inside & 0xFF, (inside >> 16) & 0xFF);  // blue over red
  EXPECT_EQ(px(0, 0) >> 24, 0u);  // the rounded corner leaves the very corner clear
}
