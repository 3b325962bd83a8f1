#include "title/Title.h"

#include <algorithm>

#include "core/Const.h"
#include "core/Content.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdSlots.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {

Title::Title(Game* g) : TitleVar(g) {
  auto saved = ga->sodata->so->getInt("heronum");
  hero_ = saved && *saved >= 0 && *saved < 16 ? *saved : std::clamp(int32_t(Random::next() * 16), 0, 15);
  build();
}

Title::~Title() = default;

void Title::build() {
  removeChildren();
  graphics().clear();
  const int32_t H = Const::AppH();
  Matrix sky;
  sky.createGradientBox(640, H, M_PI / 2, 0, 0);
  graphics().beginGradientFill(GradientType::Linear, {0x10183A, 0x2C5A7A, 0x6FA56B}, {1, 1, 1}, {0, 150, 255}, sky);
  graphics().drawRect(0, 0, 640, H);
  graphics().endFill();

  auto name = Tool_Text::TFCENTERGet(0, Const::Gamen2Get(170, 210), 640, 1, 96, 0xFFF4C0, "Zenfall");
  GlowFilter glow;
  glow.color = 0xFF9A2E;
  glow.alpha = 0.8;
  glow.blurX = glow.blurY = 12;
  glow.strength = 2;
  name->setFilters({glow});
  addChild(name);

  ga->HeroBitDSet(hero_);
  if (ga->tHeroBitD0) {
    auto frame = Tool_BitD::BitDSizeXYExport(*ga->tHeroBitD0, 32, 1, 0);
    auto hero = addChild(make<Bitmap>(Tool_BitD::BitDScaleExport(*frame, 5)));
    hero->setX(320 - 80);
    hero->setY(Const::Gamen2Get(380, 450));
  }
  ga->tHeroBitDDel();

  startBl_ = make<BlButton>(160, Const::Gamen2Get(700, 800), 320, 80, Tool_Text::TFBlGet(40, "GAME START"));
  addChild(startBl_);
  addChild(Tool_Text::TFRIGHTGet(0, H - 40, 630, 1, 18, 0xCCCCCC, "ver " + Const::getAppVar()));
}

void Title::start(bool fromEndGame) {
  ga->addChild(std::static_pointer_cast<Title>(self()));
  if (ga->co) ga->co->YZurasi("d");
  if (ga->main && ga->main->ad) ga->main->ad->start();
  ga->sebgm->bgmstartf(0);
  addEventListener(MouseEvent::MOUSE_UP, this, &Title::MMU);
  if (!fromEndGame) adIco1On();
}

void Title::end() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &Title::MMU);
  ga->sebgm->bgmstopf();
  if (ga->co) ga->co->YZurasi("u");
  if (auto* p = parent()) p->removeChild(this);
  ga->title.reset();
}

void Title::adIco1On() {
  if (ga->main && ga->main->adIco1) ga->main->adIco1->start();
}

void Title::restart_Lange() { build(); }

void Title::MMU(MouseEvent& e) {
  if (e.target() != startBl_.get()) return;
  ga->sebgm->okstart();
  // The dialog's callbacks outlive this handler; they keep the title alive while they end it.
  auto keep = std::static_pointer_cast<Title>(self());
  if (ga->sodata->ok && ga->gdata->gameon) {
    ga->addChild(make<Select2YNDialog>(
        L::Str("前回の続きから始めますか？", "Continue your saved game?"),
        [keep] {
          keep->end();
          keep->gamestart_continue();
        },
        [keep] { keep->startRun(); }, L::Str("続きから", "CONTINUE"), L::Str("最初から", "NEW GAME")));
    return;
  }
  startRun();
}

void Title::startRun() {
  auto keep = std::static_pointer_cast<Title>(self());
  end();
  gamestart_new(hero_, 0);
}

}  // namespace zen
