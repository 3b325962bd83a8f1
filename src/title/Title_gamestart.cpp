// The road from GAME START to a run: the start sub-menu with its TRY AGAIN question and the
// character select.
#include <algorithm>

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "services/AdIco.h"
#include "title/GameStartRoute.h"
#include "title/PlayerSelectLayout.h"
#include "title/Title.h"
#include "title/Title_texts.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// Five nested rectangles, fainter towards the edge: a label box whose rim fades out.
void labelBox(Graphics& g, double cx, double cy, double w, double h) {
  // The largest rectangle is drawn first, 16 out on each side, and the last has the plain size.
  // The fills add up where they overlap: an 84 by 26 box starts as 116 by 58, and its middle,
  // covered by all five, ends about half opaque.
  const double alphas[] = {0.15, 0.15, 0.15, 0.1, 0.1};
  for (int i = 0; i < 5; ++i) {
    const double in = 4.0 * (4 - i);
    g.beginFill(0x555555, alphas[i]);
    g.drawRect(cx - w / 2 - in, cy - h / 2 - in, w + 2 * in, h + 2 * in);
    g.endFill();
  }
}

// A double-headed arrow from (x0, y0) to (x1, y1) along one axis: the bar stops 30 short of
// each end, each head's tip lies 24 in from the end.
void arrow(Graphics& g, double x0, double y0, double x1, double y1, double bar) {
  const bool across = y0 == y1;
  const double len = across ? x1 - x0 : y1 - y0;
  const double head = 18;
  // Turns a distance along the arrow and an offset across it into a point, so the same drawing
  // code serves both axes. The second end must lie right of or below the first, or the insets of
  // 30 would point outwards.
  auto at = [&](double t, double side) { return across ? Point{x0 + t, y0 + side} : Point{x0 + side, y0 + t}; };
  g.beginFill(0xFFFFFF, 0.5);
  const Point a = at(30, -bar / 2), b = at(len - 30, -bar / 2), c = at(len - 30, bar / 2), d = at(30, bar / 2);
  g.moveTo(a.x, a.y);
  g.lineTo(b.x, b.y);
  g.lineTo(c.x, c.y);
  g.lineTo(d.x, d.y);
  g.lineTo(a.x, a.y);
  for (int end = 0; end < 2; ++end) {
    // The first pass draws the head at the start, the second its mirror at the far end. With a
    // length of 266 the tips lie at 24 and 242, and the bar runs from 30 to 236.
    const double tip = end ? len - 24 : 24, base = end ? len - 30 : 30;
    const Point t = at(tip, 0), l = at(base, -head / 2), r = at(base, head / 2);
    g.moveTo(t.x, t.y);
    g.lineTo(l.x, l.y);
    g.lineTo(r.x, r.y);
    g.lineTo(t.x, t.y);
  }
  g.endFill();
}

std::shared_ptr<Sprite> veil(double alpha, int32_t h) {
  auto s = make<Sprite>();
  s->setMouseEnabled(false);
  s->graphics().beginFill(0x000000, alpha);
  s->graphics().drawRect(0, 0, 640, h);
  s->graphics().endFill();
  return s;
}

}  // namespace

// Shows the sub-menu, or goes straight to the character select when the route has no sub-menu to
// offer. EEFStart is needed here because the dialog's second answer comes back to this method
// after gamestartMMU has called EEFStop.
void Title::start_gamestart() {
  if (!GameStartRoute::subMenu(ga->sodata->ok, ga->gdata->gameon)) {
    start_pleyesrelect();
    return;
  }
  EEFStart();
  addChild(hazimekaraButton);
  addChild(stat_hazimekaratxt);
  addChild(tudukikaraButton);
  addChild(backButton);
  addEventListener(MouseEvent::MOUSE_UP, this, &Title::gamestartMMU);
  screen_ = Screen::GameStart;
}

// Takes off what start_gamestart put on, but keeps the objects in their members, since the same
// buttons are added again on the next visit.
void Title::end_gamestart() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &Title::gamestartMMU);
  for (const DisplayObject* o : std::initializer_list<const DisplayObject*>{
           hazimekaraButton.get(), stat_hazimekaratxt.get(), tudukikaraButton.get(), backButton.get()})
    removeChild(o);
}

// Each branch closes the sub-menu before opening what follows, so its listener cannot answer a
// press meant for the next screen. Presses on other targets change nothing.
void Title::gamestartMMU(MouseEvent& e) {
  if (e.target() == hazimekaraButton.get()) {
    ga->sebgm->okstart();
    end_gamestart();
    EEFStop();
    // The dialog belongs to ga and not to this title, so its callbacks hold only a weak reference:
    // they neither keep the title alive nor touch it once it is gone.
    std::weak_ptr<Title> w = std::static_pointer_cast<Title>(self());
    ga->addChild(make<Select2YNDialog>(
        TitleTexts::tryAgainQuestion(),
        [w] {
          if (auto t = w.lock()) t->start_pleyesrelect();
        },
        [w] {
          if (auto t = w.lock()) t->start_gamestart();
        }));
    screen_ = Screen::Confirm;
  } else if (e.target() == tudukikaraButton.get()) {
    ga->sebgm->okstart();
    end_gamestart();
    // The title ends before the saved run is loaded and its map started.
    end();
    gamestart_continue();
  } else if (e.target() == backButton.get()) {
    ga->sebgm->okstart();
    end_gamestart();
    start_top();
  }
}

// Builds the character select on ga rather than on the title, so end_pleyesrelect has to remove
// each piece from ga again. The order of the addChild calls is the stacking order: veil, texts,
// grid panel, guide clip, then the buttons on top.
void Title::start_pleyesrelect() {
  EEFStop();
  const int32_t H = Const::AppH();
  const int32_t lower = Const::Gamen2Get(0, 30);
  const int32_t kLv = ga->gamesavedata->kyarakutalv;
  const bool levelled = GameStartRoute::levelled(kLv);
  const int32_t font = L::FontNum();

  pleyerselectback = veil(0.8, H);
  ga->addChild(pleyerselectback);

  pleyerselecttxt[0] = Tool_Text::TFLEFTGet(20, 16, font, 32, 0xFFFFFF,
                                            L::Str("キャラクター選択", "CHARACTER SELECT", "角色選擇", "选择角色",
                                                   "캐릭터 선택", "Selección de personaje", "Pilih karakter"));
  pleyerselecttxt[1] = Tool_Text::TFLEFTGet(
      24, 62, font, 20, 0xFFFFFF,
      L::Str("キャラクターを選択してください。", "Please select a character.", "請選擇角色。", "请选择角色。",
             "캐릭터를 선택하십시오.", "Por favor, selecciona un personaje.", "Silakan pilih karaktermu"));
  const std::string unit = L::Str("LV", "LV", "LV", "LV", "LV", "NV", "LV");
  pleyerselecttxt[2] = Tool_Text::TFLEFTGet(24, Const::Gamen2Get(92, 107), font, 22, 0xFFE08A,
                                            levelled ? L::Str("ベース能力", "BASE ABILITIES", "基本能力", "天赋",
                                                              "베이스 능력", "Habilidad base", "Kemampuan dasar") +
                                                           ": " + std::to_string(kLv) + unit
                                                     : "");
  // Slot 3 holds a note only while the grid is not levelled. The loops that add and remove these
  // texts skip an empty slot.
  pleyerselecttxt[3].reset();
  if (!levelled)
    pleyerselecttxt[3] =
        Tool_Text::TFLEFTGet(24, 96, font, 18, 0xFFE08A,
                             L::Str("※キャラクターは後からでも変更することができます。", "", "", "", "", "", ""));
  pleyerselecttxt[4] = Tool_Text::TFLEFTGet(24, Const::Gamen2Get(124, 139), font, 14, 0xE0E0E0,
                                            levelled ? TitleTexts::multiplierNote() : "");
  for (auto& t : pleyerselecttxt)
    if (t) ga->addChild(t);

  zyuuzi = AssetRegistry::instance().clip("kyarakutasentaku_1");
  // An empty clip stands in when the asset is absent, so the code below can use zyuuzi without
  // checks and drawGridPanel falls back to fixed heights.
  if (!zyuuzi) zyuuzi = make<MovieClip>();
  zyuuzi->setMouseEnabled(false);
  zyuuzi->setMouseChildren(false);
  zyuuzi->setVisible(levelled);
  zyuuzi->setX(20);
  zyuuzi->setY(268 + lower);
  // Language 0 is Japanese and keeps the texts already in the clip; the other languages get the
  // short Latin labels.
  if (L::LNum != 0) {
    const char* names[] = {"atk", "def", "agi", "luc"};
    const char* labels[] = {"ATK", "DEF", "AGI", "LUC"};
    for (int i = 0; i < 4; ++i)
      if (auto tf = zyuuzi->getChildByNameAs<TextField>(names[i])) tf->setText(labels[i]);
  }

  // All heroes pass through the one tHeroBitD0 on ga, so each is set, cut into its three frames
  // and dropped before the next. A hero without a picture keeps an empty list, which the code
  // below and the frame handler both allow for.
  for (int32_t n = 0; n < 16; ++n) {
    ga->HeroBitDSet(n);
    tHerosBitD[std::size_t(n)].clear();
    if (ga->tHeroBitD0)
      for (int32_t i = 0; i < 3; ++i)
        tHerosBitD[std::size_t(n)].push_back(Tool_BitD::BitDSizeXYExport(*ga->tHeroBitD0, 32, i, 0));
    ga->tHeroBitDDel();
  }

  tHerosBackSh = make<Sprite>();
  tHerosBackSh->setMouseEnabled(false);
  // Must come after the clip is placed and labelled, because the panel reads its position and its
  // fields' heights.
  drawGridPanel(levelled);
  ga->addChild(tHerosBackSh);
  ga->addChild(zyuuzi);

  const std::string lvLabel =
      L::Str("+キャラ能力", "ABILITIES", "+角色能力", "+角色能力", "캐릭터 능력", "Habilidad", "Kemampuan");
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 4; ++c) {
      // The arrays are indexed by hero number and not by grid position, so pleyesrelectMMU can
      // pass the index it finds straight on as the chosen hero.
      const std::size_t n = std::size_t(PlayerSelectLayout::heroAt(r, c));
      const CellRect cell = PlayerSelectLayout::cell(levelled, r, c, lower);
      const CellRect b = PlayerSelectLayout::button(levelled, r, c, lower);
      const CellRect p = PlayerSelectLayout::picture(levelled, r, c, lower);
      tHerosButton[n] = make<BlButton>(b.x, b.y, b.w, b.h);
      // The picture rides on its button, so a tap on the character is a tap on the button.
      tHerosBit[n] = make<Bitmap>(tHerosBitD[n].empty() ? nullptr : tHerosBitD[n][0]);
      // A child's position is relative to its parent, so the button's corner is taken off: a
      // picture at 76 on a button at 60 sits at 16.
      tHerosBit[n]->setX(p.x - b.x);
      tHerosBit[n]->setY(p.y - b.y);
      tHerosButton[n]->addChild(tHerosBit[n]);
      // The saved list may be shorter than 16; a hero beyond its end counts as having no
      // experience.
      const int32_t exp = n < ga->gamesavedata->kyarakutaKozinExp.size() ? ga->gamesavedata->kyarakutaKozinExp[n] : 0;
      tHerosLvTF[n] =
          Tool_Text::TFCENTERGet(cell.x, PlayerSelectLayout::levelTextY(r, c, lower), cell.w, font, 16, 0xFFFFA0,
                                 lvLabel + ":" + std::to_string(GameSaveData::getkyaraLv(exp)) + unit);
      tHerosLvTF[n]->setVisible(levelled);
      ga->addChild(tHerosButton[n]);
      ga->addChild(tHerosLvTF[n]);
    }
  }
  Motion = Motion % 12;
  ga->addEventListener(MouseEvent::MOUSE_UP, this, &Title::pleyesrelectMMU);
  ga->addEventListener(Event::ENTER_FRAME, this, &Title::pleyesrelectEEF);
  ga->addChild(backButton);
  icoHide();
  screen_ = Screen::PlayerSelect;
}

// Clears first, so a second call does not darken the half-transparent fills. An unlevelled grid is
// left with no panel at all.
void Title::drawGridPanel(bool levelled) {
  Graphics& g = tHerosBackSh->graphics();
  g.clear();
  if (!levelled) return;
  const int32_t lower = Const::Gamen2Get(0, 30);
  g.beginFill(0x000000, 0.25);
  g.drawRect(50, 270 + lower, 540, 460);
  g.endFill();
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      const CellRect cell = PlayerSelectLayout::cell(true, r, c, lower);
      // Two half-opaque fills, the second 3 further in, leave a rim at 0.5 around an inside at
      // 0.75.
      for (int inset : {1, 4}) {
        g.beginFill(PlayerSelectLayout::tint(r, c), 0.5);
        g.drawRect(cell.x + inset, cell.y + inset, cell.w - 2 * inset, cell.h - 2 * inset);
        g.endFill();
      }
    }
  // The guide's label boxes, from its fields' heights, and the arrows between them.
  const bool ja = L::LNum == 0;
  const double bw = ja ? 84 : 64, bh = 26, bar = ja ? 6 : 8;
  const double ox = zyuuzi ? zyuuzi->x() : 20, oy = zyuuzi ? zyuuzi->y() : 268 + lower;
  // Gives the middle of a named field in ga's coordinates. The fallback is measured from the
  // clip's top: with the clip at 268 + lower, 232 gives 500 + lower, the middle of the 460-high
  // panel.
  auto fieldY = [&](const char* name, double fallback) {
    auto tf = zyuuzi ? zyuuzi->getChildByNameAs<TextField>(name) : nullptr;
    return oy + (tf ? tf->y() + tf->height() / 2 : fallback);
  };
  const double cx = ox + 300, cy = fieldY("luc", 232);
  const double topY = fieldY("atk", 12), bottomY = fieldY("def", 452);
  const double leftX = ox + 34, rightX = ox + 566;
  labelBox(g, cx, topY, bw, bh);
  labelBox(g, cx, bottomY, bw, bh);
  labelBox(g, leftX, cy, bw, bh);
  labelBox(g, cx, cy, bw, bh);
  labelBox(g, rightX, cy, bw, bh);
  // All four arrows are given their left or upper end first, as arrow() needs.
  arrow(g, leftX, cy, cx, cy, bar);
  arrow(g, cx, cy, rightX, cy, bar);
  arrow(g, cx, topY, cx, cy, bar);
  arrow(g, cx, cy, cx, bottomY, bar);
}

// Steps the walk and swaps each picture's frame. The size check matters because gridFrame returns
// 0 to 2. At Motion 5 the top-left cell shows 5 / 4 = 1, while cell (2, 3), 6 ticks ahead, shows
// 11 / 4 = 2.
void Title::pleyesrelectEEF(Event&) {
  Motion = (Motion + 1) % 12;
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      const std::size_t n = std::size_t(PlayerSelectLayout::heroAt(r, c));
      const auto& frames = tHerosBitD[n];
      if (tHerosBit[n] && frames.size() == 3)
        tHerosBit[n]->setBitmapData(frames[std::size_t(TitleMotion::gridFrame(Motion, r, c))]);
    }
}

void Title::pleyesrelectMMU(MouseEvent& e) {
  if (e.target() == backButton.get()) {
    ga->sebgm->okstart();
    end_pleyesrelect();
    start_top();
    return;
  }
  for (int32_t n = 0; n < 16; ++n) {
    // Buttons are told apart by address. The number n is a plain copy, so it stays usable after
    // end_pleyesrelect has released the button it came from.
    if (!tHerosButton[std::size_t(n)] || e.target() != tHerosButton[std::size_t(n)].get()) continue;
    ga->sebgm->okstart();
    end_pleyesrelect();
    // A levelled player chooses the difficulty next; otherwise the run starts at once in mode 0.
    if (GameStartRoute::levelled(ga->gamesavedata->kyarakutalv)) {
      start_hardselect(n);
    } else {
      end();
      gamestart_new(n, 0);
    }
    return;
  }
}

// Undoes start_pleyesrelect, including its EEFStop. The back button is only taken off and not
// reset, because the other screens use the same one.
void Title::end_pleyesrelect() {
  EEFStart();
  ga->removeEventListener(MouseEvent::MOUSE_UP, this, &Title::pleyesrelectMMU);
  ga->removeEventListener(Event::ENTER_FRAME, this, &Title::pleyesrelectEEF);
  ga->removeChild(pleyerselectback);
  for (auto& t : pleyerselecttxt)
    if (t) ga->removeChild(t);
  ga->removeChild(zyuuzi);
  ga->removeChild(tHerosBackSh);
  ga->removeChild(backButton);
  for (std::size_t n = 0; n < 16; ++n) {
    ga->removeChild(tHerosButton[n]);
    ga->removeChild(tHerosLvTF[n]);
    tHerosButton[n].reset();
    tHerosBit[n].reset();
    tHerosLvTF[n].reset();
    // The frames are disposed only after their bitmap and button are gone and the frame listener
    // is off, so nothing still shows or picks a disposed frame.
    for (auto& b : tHerosBitD[n]) b->dispose();
    tHerosBitD[n].clear();
  }
  pleyerselectback.reset();
  tHerosBackSh.reset();
  zyuuzi.reset();
  for (auto& t : pleyerselecttxt) t.reset();
}

}  // namespace zen
