/*
 * Builds the field's bottom status panel once, in the constructor, and afterwards only has values
 * written into it. Frames and fixed captions go into back, which is cached as one bitmap; the
 * changing texts and the bars are added to the panel after it, so they draw on top. Each text is a
 * dark copy under a lighter one, and both must get the same string, which setPair sees to. After a
 * new number goes into exp2, placeExpUnit has to run, because the unit's place depends on the
 * number's width.
 */
#include "field/StageMapBottomI.h"

#include "core/Const.h"
#include "core/Game.h"
#include "core/L.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// The numbers follow the argument order of L::Str: 0 is Japanese, 2 and 3 are the two Chinese
// scripts, 4 is Korean and 5 Spanish.
bool cjkOrKorean() { return L::LNum == 2 || L::LNum == 3 || L::LNum == 4; }
int32_t H(int32_t y960, int32_t y1080) { return Const::Gamen2Get(y960, y1080); }

}  // namespace

// The dark copy is added first so that the white text draws over it. Only the white field is
// returned; a caller that must change the text later also needs the dark one, through darkOut.
std::shared_ptr<TextField> StageMapBottomI::label(Sprite& layer, int32_t x, int32_t y, int32_t font,
                                                  int32_t size, const std::string& text,
                                                  int32_t shadow,
                                                  std::shared_ptr<TextField>* darkOut) {
  auto dark = Tool_Text::TFLEFTGet(x + shadow, y + shadow, font, size, 0x000000, text);
  auto white = Tool_Text::TFLEFTGet(x, y, font, size, 0xFFFFFF, text);
  dark->setAutoSize(TextFieldAutoSize::Left);
  white->setAutoSize(TextFieldAutoSize::Left);
  layer.addChild(dark);
  layer.addChild(white);
  if (darkOut) *darkOut = dark;
  return white;
}

// Draws into back as well as adding a child, so back must exist before the first call. The bar is
// drawn from its own x = 0 and then moved, so scaling shrinks it towards its left edge: at scale
// 0.5 the encounter bar, 384 wide at x 246, ends at 438.
std::shared_ptr<Shape> StageMapBottomI::bar(int32_t x, int32_t y, int32_t w, int32_t h,
                                            uint32_t color) {
  // The frame and trough belong to the backdrop; the bar is its own shape so that only its
  // scale changes between frames.
  back->graphics().beginFill(0x000000, 0.8);
  // Two pixels larger on each side than the trough drawn over it, which leaves a dark border.
  back->graphics().drawRect(x - 2, y - 2, w + 4, h + 4);
  back->graphics().beginFill(0x2A3038);
  back->graphics().drawRect(x, y, w, h);
  back->graphics().endFill();
  auto b = make<Shape>();
  b->graphics().beginFill(color);
  b->graphics().drawRect(0, 0, w, h);
  b->graphics().beginFill(0xFFFFFF, 0.35);
  b->graphics().drawRect(0, 0, w, h / 3.0);
  b->graphics().endFill();
  b->setX(x);
  b->setY(y);
  addChild(b);
  return b;
}

StageMapBottomI::StageMapBottomI(Game* g) : ga(g) {
  const bool tall = Const::GamenH01() == 1;
  const bool ja = L::LNum == 0;
  const bool es = L::LNum == 5;
  // The panel is placed at this same offset in the last line of the constructor, so its height
  // reaches exactly to the bottom of the screen. Change both together.
  const int32_t panelH = Const::AppH() - H(780, 860);

  // The layout: a dark panel with two framed boxes; the static labels sit in the backdrop.
  back = make<Sprite>();
  addChild(back);
  auto& bg = back->graphics();
  bg.beginFill(0x0B0F16, 0.92);
  bg.drawRect(0, 0, 640, panelH);
  bg.beginFill(0x5F7890);
  bg.drawRect(0, 0, 640, 3);
  bg.beginFill(0x1B2430);
  // The subtracted height is the box's top plus a margin: this box ends 2 pixels above the panel's
  // bottom, the lighter one inside it 3.
  bg.drawRect(6, H(92, 108), 628, panelH - H(94, 110));
  bg.beginFill(0x273446);
  // The right edge stays at 630, so the box is 230 wide in Japanese, where caption, number and
  // unit share a line, and 186 otherwise.
  const int32_t bpX = ja ? 400 : 444;
  bg.drawRect(bpX, H(95, 111), 630 - bpX, panelH - H(98, 114));
  bg.endFill();

  const int32_t capFont = cjkOrKorean() ? L::FontNum() : 3;
  label(*back, 10, 4, capFont, 16,
        L::Str("現在のマップ情報", "Current map information", "目前的地圖資訊", "现在的地图信息",
               "현재 지도 정보", "Información del mapa actual", "Informasi peta saat ini"));

  // Zone line, written by the zone look-up.
  const int32_t zoneSize = (tall ? 23 : 20) + L::Int(0, 0, 0, 0, 0, -2, 0);
  // Both zone fields stay empty until setZoneLine. Their one-pixel offset makes the shadow, as in
  // label.
  bouB = Tool_Text::TFLEFTGet(11, H(25, 28) + 1, L::FontNum(), zoneSize, 0x000000, "");
  bou = Tool_Text::TFLEFTGet(10, H(25, 28), L::FontNum(), zoneSize, 0xFFFFFF, "");
  bouB->setAutoSize(TextFieldAutoSize::Left);
  bou->setAutoSize(TextFieldAutoSize::Left);
  addChild(bouB);
  addChild(bou);

  // Encounter gauge.
  const int32_t gaugeY = H(54, 62);
  label(*this, 10, gaugeY - 4, 1, (tall ? 21 : 20) - (ja ? 0 : 1),
        L::Str("エンカウントゲージ", "ENCOUNTER GAUGE"));
  enb = bar(246, gaugeY, 384, H(16, 18), 0xE04A2A);
  enb->setScaleX(0);
  const int32_t hintSize = ja ? (tall ? 16 : 15) : (tall ? 14 : 13);
  label(*back, 10, gaugeY + H(20, 24), 1, hintSize + L::Int(0, 0, 1, 1, 0, 0, 0),
        L::Str("ゲージが高いほど敵と遭遇しやすくなります",
               "The higher the gauge, the more likely you will be met with an enemy",
               "量表越高就越容易遭遇敵人", "槽越高越容易与敌人相遇",
               "게이지가 높을 수록 적과 만날 가능성이 높습니다",
               "Cuanto más suba la barra, más fácil será que se produzca un encuentro",
               "Semakin tinggi tembakan, semakin mudah menghadapi musuh"));

  // Level box.
  const int32_t boxY = H(96, 112);
  label(*back, 14, boxY, 1, tall ? 30 : 28, L::Str("レベル", "LEVEL", "LEVEL", "LEVEL", "LEVEL", "NIVEL", "LEVEL"));
  // Kept out of the cached backdrop, with both halves stored, so this caption can still be changed
  // after construction.
  lvstrtf = label(*this, 14, boxY + H(42, 54), 1, 22, es ? "NV" : "LV", 1, &lvstrtfback);
  lvB = Tool_Text::TFLEFTGet(57, boxY + H(26, 40) + 1, 1, tall ? 40 : 34, 0x000000, "");
  lv = Tool_Text::TFLEFTGet(56, boxY + H(26, 40), 1, tall ? 40 : 34, 0xFFFFFF, "");

  // Money and experience.
  label(*back, 214, boxY, 1, tall ? 24 : 20, L::Str("所持金", "MONEY", "MONEY", "MONEY", "MONEY", "DINERO", "MONEY"));
  monB = Tool_Text::TFLEFTGet(215, boxY + H(18, 26) + 1, 1, tall ? 30 : 26, 0x000000, "");
  mon = Tool_Text::TFLEFTGet(214, boxY + H(18, 26), 1, tall ? 30 : 26, 0xFFD94A, "");
  const int32_t expY = boxY + H(50, 60);
  auto expCap = label(*back, 214, expY, 3, ja ? 16 : 15,
                      L::Str("次のLVまで", "Next Level ", "Next Level ", "Next Level ", "Next Level ",
                             "Siguiente Nivel ", "Next Level "));
  // The number starts 8 pixels after the measured caption, whose length differs by language. A
  // width of 90.6 is cut to 90 and gives 312.
  const int32_t expX = 214 + static_cast<int32_t>(expCap->textWidth()) + 8;
  exp2B = Tool_Text::TFLEFTGet(expX + 1, expY - 1, 1, 18, 0x000000, "");
  exp2 = Tool_Text::TFLEFTGet(expX, expY - 2, 1, 18, 0xFFFFFF, "");
  // The unit starts at the same x as the number and would cover it; placeExpUnit moves it behind
  // the number once a value is written.
  sexpB = Tool_Text::TFLEFTGet(expX + 1, expY + 1, 1, 16, 0x000000, "EXP");
  sexp = Tool_Text::TFLEFTGet(expX, expY, 1, 16, 0xBFD8FF, "EXP");
  exb = bar(214, expY + H(24, 28), 220, H(5, 7), 0x4AB8F0);
  exb->setScaleX(0);

  // Battle points.
  // Japanese reads "残り 30 戦" on one line; the others put the number under the caption.
  if (ja) {
    label(*this, 406, boxY + H(16, 34), 1, tall ? 40 : 42, "残り", 2);
    label(*back, 578, boxY + H(12, 30), 1, 48, "戦", 2);
  } else {
    label(*this, 452, boxY + 2, 1, 26, L::Str("残り", "BATTLE POINT"), 2);
  }
  const int32_t n1X = ja ? 496 : 466, n1Y = ja ? boxY + H(16, 32) : boxY + H(24, 44);
  n1B = Tool_Text::TFLEFTGet(n1X + 1, n1Y + 1, 1, tall ? 48 : 42, 0x000000, "");
  n1 = Tool_Text::TFLEFTGet(n1X, n1Y, 1, tall ? 48 : 42, 0xFFFFFF, "");

  // Each dark copy stands before its light field in this list, since later children draw on top.
  // Left auto-size keeps x fixed and lets the width follow the text, which placeExpUnit relies on.
  for (auto* f : {&lvB, &lv, &monB, &mon, &exp2B, &exp2, &sexpB, &sexp, &n1B, &n1}) {
    (*f)->setAutoSize(TextFieldAutoSize::Left);
    addChild(*f);
  }

  // Cached last, when the bar troughs and captions are all in it.
  back->setCacheAsBitmap(true);
  setMouseEnabled(false);
  setMouseChildren(false);
  setY(H(780, 860));
}

StageMapBottomI::~StageMapBottomI() = default;

void StageMapBottomI::setPair(TextField& white, TextField& dark, const std::string& text) {
  white.setText(text);
  dark.setText(text);
}

// The ones digit of bonus is the uses left and the rest is the kind: 23 appends bonasTxt[2] and
// "(3)", while 20 has no uses left and adds nothing.
std::string StageMapBottomI::zoneLine(int32_t T, bool hard, int32_t bonus,
                                      const std::vector<std::string>& bonasTxt, bool tall) {
  std::string s = L::Str("適正LV:", "ACTUAL LV:", "適合LV : ", "适合LV : ", "적정 LV : ", "NV APTO : ",
                         "LV Tepat :");
  s += hard ? std::string("? ? ? ?") : std::to_string(T);
  const int32_t uses = bonus % 10;
  if (uses != 0) {
    const int32_t kind = bonus / 10;
    s += tall ? L::Str("  ボーナス:", "   ,   BONUS: ", "   ,   額外獎勵 : ", "   ,   额外奖励 : ",
                       "   ,   보너스 : ", "   ,   Bonus : ", "   ,   Bonus : ")
              : L::Str(" ボーナス:", " , BONUS: ", "  ,  額外獎勵 : ", "  ,  额外奖励 : ",
                       "  ,  보너스 : ", " , Bonus : ", " , Bonus : ");
    // A kind beyond the list leaves out the name but still prints the count.
    if (kind >= 0 && kind < static_cast<int32_t>(bonasTxt.size())) s += bonasTxt[kind];
    s += "(" + std::to_string(uses) + ")";
  }
  return s;
}

void StageMapBottomI::setZoneLine(const std::string& line) { setPair(*bou, *bouB, line); }

// Reads the width of exp2 as it is now, so call it after each change of the number. The dark copy
// keeps its one-pixel shift.
void StageMapBottomI::placeExpUnit() {
  sexp->setX(exp2->x() + exp2->width());
  sexpB->setX(sexp->x() + 1);
}

void StageMapBottomI::setBackCache(bool on) { back->setCacheAsBitmap(on); }

}  // namespace zen
