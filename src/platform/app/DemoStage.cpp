/*
 * Builds a demonstration scene with one sample of each drawing feature, an input field, a button
 * and a moving square. build makes the stage object and scales it to the screen width; buildScene
 * then works in units where the width is 640. Children are added from back to front, so the order
 * of addChild calls decides what covers what. After that the scene runs on events: the button
 * handlers redraw it or count clicks, and onFrame turns the square.
 */
#include "platform/app/DemoStage.h"

#include <cmath>

#include "platform/base/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

std::shared_ptr<TextField> label(double x, double y, const char* font, double size, uint32_t color,
                                 const std::string& text) {
  auto t = make<TextField>();
  TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  t->setDefaultTextFormat(f);
  // Labels let touches through, so one lying over a button or field does not take its press.
  t->setMouseEnabled(false);
  t->setSelectable(false);
  t->setAutoSize(TextFieldAutoSize::Left);
  t->setX(x);
  t->setY(y);
  t->setText(text);
  return t;
}

// A small picture made pixel by pixel: a checkerboard of two warm colours with a
// transparent diagonal band.
std::shared_ptr<BitmapData> checkerBitmap() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Squares are 4 pixels wide: (0,0) gives 0 and is light, (4,0) gives 1 and is dark. The band
      // then clears the pixels less than 3 from the diagonal, five in a full row: on row 10, x
      // from 8 to 12.
      bool dark = ((x / 4) + (y / 4)) % 2;
      uint32_t c = dark ? 0xFFC0392B : 0xFFF5B041;
      if (std::abs(x - y) < 3) c = 0x00000000;
      img.set(x, y, c);
    }
  return BitmapData::fromImage(img);
}

std::shared_ptr<BitmapData> stripeBitmap(int w, int h) {
  Image img(w, h);
  // Pixels with the same x + y share a colour, which makes diagonal stripes: sums 0 to 7 are dark
  // blue, 8 to 15 green, and so on.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, ((x + y) / 8) % 2 ? 0xFF1ABC9C : 0xFF2C3E50);
  return BitmapData::fromImage(img, false);
}

}  // namespace

DemoStage::DemoStage() = default;

std::shared_ptr<DisplayObject> DemoStage::build(Stage& stage) {
  auto demo = make<DemoStage>();
  // One scale serves both axes, so nothing is stretched, and the height left over is passed on in
  // scene units. A stage of 1280 by 2000 gives a scale of 2 and a scene height of 1000.
  double s = stage.stageWidth() / 640.0;
  demo->buildScene(stage.stageHeight() / s);
  demo->setScaleX(s);
  demo->setScaleY(s);
  stage.setColor(0x101020);
  return demo;
}

void DemoStage::buildScene(double height) {
  // Backdrop: a vertical gradient over the whole screen, whatever its height.
  auto back = make<Shape>();
  Matrix box;
  // A linear gradient runs left to right; the quarter turn makes it run from top to bottom.
  box.createGradientBox(640, height, M_PI / 2);
  back->graphics().beginGradientFill(GradientType::Linear, {0x1B2A49, 0x4A235A}, {1, 1}, {0, 255}, box);
  back->graphics().drawRect(0, 0, 640, height);
  back->graphics().endFill();
  addChild(back);

  auto title = label(24, 18, "mainFont", 40, 0xFFFFFF, "Zenfall  ゼンフォール");
  title->setFilters({GlowFilter{0x66CCFF, 0.9, 10, 10, 2, 2}});
  addChild(title);
  addChild(label(26, 72, "mainFont", 18, 0xC8D0E0, "platform layer demonstration"));

  // Shapes: gradient fills, a stroke, even-odd holes.
  auto shapes = make<Shape>();
  Graphics& g = shapes->graphics();
  Matrix lin;
  // The box repeats the position and size of the rectangle below, so the colours span it exactly.
  // Move both together.
  lin.createGradientBox(150, 90, 0, 24, 110);
  g.lineStyle(3, 0xFFFFFF, 0.8);
  g.beginGradientFill(GradientType::Linear, {0xFF5E62, 0xFFC371}, {1, 1}, {0, 255}, lin);
  g.drawRoundRect(24, 110, 150, 90, 24);
  g.endFill();
  // Ends the white stroke; without this the circle and the square would be outlined too.
  g.lineStyle();
  Matrix rad;
  // The 100 by 100 box at (200,105) has its centre at (250,155), the circle's own. The middle
  // colour, at 120 of 255, falls about 23.5 units out of 50, and the rim fades to an alpha of 0.2.
  rad.createGradientBox(100, 100, 0, 200, 105);
  g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x3498DB, 0x1B4F72}, {1, 1, 0.2},
                      {0, 120, 255}, rad);
  g.drawCircle(250, 155, 50);
  g.endFill();
  g.beginFill(0x58D68D, 0.9);
  g.drawRect(320, 110, 90, 90);
  g.drawCircle(365, 155, 25);  // a hole: fills are even-odd
  g.endFill();
  addChild(shapes);

  // Bitmaps: the same picture at 1x and enlarged without smoothing.
  auto bd = checkerBitmap();
  auto small = make<Bitmap>(bd);
  small->setX(430);
  small->setY(110);
  addChild(small);
  auto big = make<Bitmap>(bd);
  big->setX(480);
  big->setY(110);
  // 32 pixels times 2.8 is 89.6, about the height of the shapes beside it.
  big->setScaleX(2.8);
  big->setScaleY(2.8);
  addChild(big);

  // The seven interface languages, each in the font its language uses.
  struct Line { const char* lang; const char* font; const char* text; };
  const Line lines[] = {
      {"日本語", "mainFont", "冒険をはじめよう！レベル 125000"},
      {"English", "mainFont", "Start your adventure! Level 125000"},
      {"繁體中文", "zhFont", "開始你的冒險！等級 125000"},
      {"简体中文", "zhHansFont", "开始你的冒险！等级 125000"},
      {"한국어", "koFont", "모험을 시작하세요! 레벨 125000"},
      {"Español", "mainFont", "¡Comienza tu aventura! Nivel 125000"},
      {"Indonesia", "mainFont", "Mulai petualanganmu! Level 125000"},
  };
  // Seven rows of 38 start at 220 and end at 486, just above the damage number at 490. The smaller
  // language name sits 4 lower to line up with its 24-size sample.
  double y = 220;
  for (const Line& l : lines) {
    addChild(label(24, y + 4, l.font, 16, 0x9FB3C8, l.lang));
    addChild(label(130, y, l.font, 24, 0xFFFFFF, l.text));
    y += 38;
  }

  // Damage numbers with a drop shadow, as the battle shows them.
  auto damage = label(24, 490, "dameFont", 54, 0xFFE066, "987654321");
  damage->setFilters({DropShadowFilter{4, 45, 0x000000, 0.8, 4, 4, 1.5, 2}});
  addChild(damage);
  auto shadowBox = make<Shape>();
  shadowBox->graphics().beginFill(0xECF0F1);
  shadowBox->graphics().drawRoundRect(400, 495, 200, 60, 16);
  shadowBox->graphics().endFill();
  // Distance 6 at 60 degrees puts the shadow 3 to the right and about 5.2 down.
  shadowBox->setFilters({DropShadowFilter{6, 60, 0x000000, 0.6, 8, 8, 1, 2}});
  addChild(shadowBox);
  addChild(label(420, 510, "mainFont", 22, 0x2C3E50, "drop shadow"));

  // Hard light: a gradient strip composited over a striped picture.
  auto stripes = make<Bitmap>(stripeBitmap(280, 120));
  stripes->setX(24);
  stripes->setY(580);
  addChild(stripes);
  auto light = make<Shape>();
  Matrix hl;
  // The strip covers the striped picture exactly and must be added after it to blend with it.
  // Under hard light the black end gives black, the mid grey leaves the stripes nearly unchanged,
  // and the white end gives white.
  hl.createGradientBox(280, 120, 0, 24, 580);
  light->graphics().beginGradientFill(GradientType::Linear, {0x000000, 0x808080, 0xFFFFFF},
                                      {1, 1, 1}, {0, 128, 255}, hl);
  light->graphics().drawRect(24, 580, 280, 120);
  light->graphics().endFill();
  light->setBlendMode(BlendMode::HardLight);
  addChild(light);
  addChild(label(24, 704, "mainFont", 16, 0xC8D0E0, "hard light"));

  // A mask: the striped picture seen through a star.
  auto masked = make<Bitmap>(stripeBitmap(200, 200));
  masked->setX(330);
  masked->setY(560);
  addChild(masked);
  auto star = make<Shape>();
  star->graphics().beginFill(0xFFFFFF);
  // Eleven points, 36 degrees apart, alternate between radius 95 and 40 around (430,660), the
  // centre of the picture. Point 0 is the top tip at (430,565), point 1 an inner corner near
  // (453.5,627.6), and point 10 falls on point 0 again to close the outline.
  for (int i = 0; i <= 10; ++i) {
    double r = i % 2 ? 40 : 95, a = -M_PI / 2 + i * M_PI / 5;
    double px = 430 + r * std::cos(a), py = 660 + r * std::sin(a);
    if (i == 0) star->graphics().moveTo(px, py);
    else star->graphics().lineTo(px, py);
  }
  star->graphics().endFill();
  addChild(star);
  masked->setMask(star);
  addChild(label(545, 704, "mainFont", 16, 0xC8D0E0, "mask"));

  // An editable field: press it and type (the input method works for CJK).
  addChild(label(24, 748, "mainFont", 20, 0xFFFFFF, "名前 / Name:"));
  auto input = make<TextField>();
  TextFormat inf;
  inf.font = Fonts::kDevice;
  inf.size = 24;
  input->setDefaultTextFormat(inf);
  input->setType(TextFieldType::Input);
  input->setBackground(true);
  input->setBorder(true);
  // The starting text already uses two of the ten characters.
  input->setMaxChars(10);
  input->setX(170);
  input->setY(742);
  input->setWidth(300);
  input->setHeight(38);
  input->setText("ゼン");
  addChild(input);

  // The button: pressed look while the finger is on it, counts its clicks.
  button_ = make<Sprite>();
  button_->setX(170);
  button_->setY(810);
  button_->setButtonMode(true);
  button_->setMouseChildren(false);
  buttonLabel_ = label(0, 0, "mainFont", 30, 0xFFFFFF, "PRESS / 押す");
  button_->addChild(buttonLabel_);
  // Needs buttonLabel_ to exist, as drawButton also places the label.
  drawButton(false);
  button_->addEventListener(MouseEvent::MOUSE_DOWN, this, &DemoStage::onButtonDown);
  button_->addEventListener(MouseEvent::MOUSE_UP, this, &DemoStage::onButtonUp);
  // A finger that slides off before lifting may send its MOUSE_UP elsewhere; ROLL_OUT brings back
  // the normal look in that case.
  button_->addEventListener(MouseEvent::ROLL_OUT, this, &DemoStage::onButtonOut);
  button_->addEventListener(MouseEvent::CLICK, this, &DemoStage::onButtonClick);
  addChild(button_);
  counter_ = label(24, 900, "mainFont", 20, 0xC8D0E0, "clicks: 0");
  addChild(counter_);

  // Something that moves every tick.
  spinner_ = make<Shape>();
  spinner_->graphics().beginFill(0xF4D03F);
  // Drawn around its own origin, so that rotation spins the square about its centre and not about
  // a corner.
  spinner_->graphics().drawRect(-16, -16, 32, 32);
  spinner_->graphics().endFill();
  spinner_->setX(580);
  spinner_->setY(850);
  addChild(spinner_);
  addEventListener(Event::ENTER_FRAME, this, &DemoStage::onFrame);
}

void DemoStage::drawButton(bool pressed) {
  Graphics& g = button_->graphics();
  // Without clearing, each press and release would add another layer of drawing over the last.
  g.clear();
  Matrix m;
  m.createGradientBox(300, 70, M_PI / 2);
  if (pressed)
    g.beginGradientFill(GradientType::Linear, {0x1F618D, 0x2E86C1}, {1, 1}, {0, 255}, m);
  else
    g.beginGradientFill(GradientType::Linear, {0x5DADE2, 0x2874A6}, {1, 1}, {0, 255}, m);
  g.lineStyle(2, pressed ? 0xF7DC6F : 0xFFFFFF);
  g.drawRoundRect(0, 0, 300, 70, 20);
  g.endFill();
  buttonLabel_->setX((300 - buttonLabel_->width()) / 2);
  // The label is centred from its measured size, then moved 2 down while pressed.
  buttonLabel_->setY((70 - buttonLabel_->height()) / 2 + (pressed ? 2 : 0));
}

void DemoStage::onFrame(Event&) {
  ++frames_;
  // Five degrees a tick, kept from -180 up to 175: tick 1 gives -175, tick 36 gives 0, and tick 72
  // wraps to -180 for a full turn.
  spinner_->setRotation(std::fmod(frames_ * 5.0, 360.0) - 180);
}

void DemoStage::onButtonDown(MouseEvent&) { drawButton(true); }
void DemoStage::onButtonUp(MouseEvent&) { drawButton(false); }
void DemoStage::onButtonOut(MouseEvent&) { drawButton(false); }

void DemoStage::onButtonClick(MouseEvent&) {
  ++clicks_;
  counter_->setText("clicks: " + std::to_string(clicks_));
}

}  // namespace zen
