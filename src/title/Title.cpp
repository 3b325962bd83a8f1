// The title screen itself: construction, showing, the animated picture, the top menu and the
// closing. The start sub-menu with the character select and the difficulty select are in
// Title_gamestart.cpp and Title_hardselect.cpp.
#include "title/Title.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/AssetRegistry.h"
#include "battle/EfSp.h"
#include "core/Const.h"
#include "core/Content.h"
#include "core/DelayFunc.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/Scr.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextField.h"
#include "services/Ad32050.h"
#include "services/AdIco.h"
#include "services/Ad_GameFeat.h"
#include "services/GameFeat.h"
#include "services/NetInfo.h"
#include "services/Ranking.h"
#include "services/Sns.h"
#include "title/Option.h"
#include "title/PlayerInfo.h"
#include "title/TitleFog.h"
#include "title/Title_texts.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_BitD.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// The hero picture's top-left corner; EEF also passes it to popupX and popupY as the base for
// placing the LEVEL UP popups.
constexpr int32_t kHeroX = 304, kHeroY = 300;

// The one-icon strip at the top menu's content point (30, 650 + PGamenH), in screen pixels.
void showIconStrip(Game* ga) {
  if (!ga->main || !ga->main->adIco1) return;
  // Without co the strip falls back to fixed offsets: ContentX across and twice ContentY down.
  const double cx = ga->co ? ga->co->x() : Scr::ContentX, cy = ga->co ? ga->co->y() : 2 * Scr::ContentY;
  // The vertical position goes first, then the horizontal. Both are scaled to screen pixels before
  // the content's offset is added, since cx and cy are not scaled here.
  ga->main->adIco1->start("u", (650 + Const::PGamenH()) * Scr::ContentScale + cy, 30 * Scr::ContentScale + cx);
  ga->main->adIco1->adVisibleOn();
}
// Sizes panelTexts_, lstLBitD and lstRBitD and bounds the random pick in EEF, so an index drawn
// there always fits all three.
constexpr int32_t kPanelVariants = 6;

std::shared_ptr<TextField> clipField(const MovieClip& clip, const std::string& name) {
  return clip.getChildByNameAs<TextField>(name);
}

void setClipText(const MovieClip& clip, const std::string& name, const std::string& text) {
  if (auto tf = clipField(clip, name)) tf->setText(text);
}

// A whole number drawn uniformly from 0 to n - 1.
int32_t below(int32_t n) { return TitleMotion::below(n, Random::next()); }

// The bitmap runs from the clip's own origin to the far edge of its bounds, rounded up, and is at
// least 1 by 1. With x 3.2, width 100.5 and extraW 32 it is 104 + 32 = 136 wide.
std::shared_ptr<BitmapData> drawClip(const MovieClip& clip, int32_t extraW) {
  const Rect r = clip.getBounds(&clip);
  const int w = std::max(1, int(std::ceil(r.x + r.width)) + extraW), h = std::max(1, int(std::ceil(r.y + r.height)));
  auto bd = std::make_shared<BitmapData>(w, h, true, 0);
  bd->draw(clip);
  return bd;
}

}  // namespace

Title::Title(Game* g, TitlePanels panels) : TitleVar(g), panelL_(std::move(panels.left)), panelR_(std::move(panels.right)) {
  title_var();
}

// Static, so the clips can be made before any title exists and handed to the constructor. Either
// may come back null; lvuptxtBitStartFunc checks for that.
TitlePanels Title::makePanels() {
  auto& reg = AssetRegistry::instance();
  return {reg.clip("titlesutetasuLmc"), reg.clip("titlesutetasuRmc")};
}

// Covers a title destroyed without end, which disposes these same pictures and empties the lists.
// Null entries are panel variants that were not drawn.
Title::~Title() {
  for (auto* v : {&eefHeroBitD, &lstLBitD, &lstRBitD})
    for (auto& b : *v)
      if (b) b->dispose();
}

// Makes the buttons in the current language without showing them; start_top adds the four of the
// top menu. It runs again on a language change, replacing the pointers, so buttons on display have
// to be taken off first.
void Title::title_var() {
  const int32_t P = Const::PGamenH();
  startButton = make<BlButton>(250, 470 + P, 370, 80,
                               Tool_Text::TFBlGet(36, L::Str("ゲームスタート", "GAME START", "GAME START", "GAME START",
                                                             "GAME START", "Comenzar juego", "GAME START")));
  playerinfoButton =
      make<BlButton>(320, 570 + P, 300, 64,
                     Tool_Text::TFBlGet(26, L::Str("プレイヤー情報", "STATISTICS", "遊戲情報", "游戏信息", "게임 정보",
                                                   "Datos de juego", "Informasi permainan")));
  rankinguButton = make<BlButton>(
      320, 660 + P, 300, 64,
      Tool_Text::TFBlGet(26, L::Str("ランキング", "LEADERBOARD", "排行", "排行", "랭킹", "Ranking", "Peringkat")));
  const std::string option = L::Str("オプション", "OPTION", "設定", "设置", "옵션", "Configuración", "Pengaturan");
  // Japanese gets the plain label. Other languages get a small SETTING line at y 38 of the 64-high
  // button, so their own label is set smaller and raised by 8 to make room.
  if (L::LNum == 0) {
    optionButton = make<BlButton>(320, 750 + P, 300, 64, Tool_Text::TFBlGet(26, option));
  } else {
    auto label = Tool_Text::TFBlGet(24, option);
    optionButton = make<BlButton>(320, 750 + P, 300, 64, label);
    label->setY(label->y() - 8);
    optionButton->addChild(Tool_Text::TFCENTERGet(0, 38, 300, 1, 14, 0xFFFFFF, "SETTING"));
  }
  // Shares the option button's place but is not part of the top menu: start_playerinfo lends it to
  // the statistics screen.
  backButton = make<BlButton>(320, 750 + P, 300, 64, Tool_Text::TFBlGet(26, L::modoru()));

  hazimekaraButton = make<BlButton>(250, 430 + P, 370, 80,
                                    Tool_Text::TFBlGet(34, L::Str("やり直す", "TRY AGAIN", "重新開始", "重新开始",
                                                                  "다시 하기", "Recomenzar", "Mulai ulang")));
  stat_hazimekaratxt =
      Tool_Text::TFCENTERGet(210, 516 + P, 430, L::FontNum(), 15, 0xFFFFFF, TitleTexts::tryAgainNote());
  tudukikaraButton = make<BlButton>(250, 610 + P, 370, 80,
                                    Tool_Text::TFBlGet(34, L::Str("続きから始める", "CONTINUE", "繼續遊戲", "继续",
                                                                  "계속 하기", "Continuar", "Lanjutkan")));
}

void Title::start(bool fromEndGame) {
  ga->addChild(std::static_pointer_cast<Title>(self()));
  framesShown_ = 0;
  afterRun_ = fromEndGame;
  addEventListener(Event::ENTER_FRAME, this, &Title::runStartAheadEEF);
  if (ga->co) ga->co->YZurasi("d");
  // The banner at the bottom; after a run on a Japanese device its page comes late.
  if (ga->main && ga->main->ad) ga->main->ad->start("d", fromEndGame && Services::device().languageCode() == "ja");
  ga->sebgm->bgmstartf(0);
  // After a run the strip stays hidden. The flag also makes start_top leave it hidden on every
  // return to the menu, until adIco1On is called.
  if (!fromEndGame)
    adIco1On();
  else
    tadIco1VisiOffSettei = false;
  // Children added later are drawn on top, so this order is the picture's layering: fog low down,
  // then the buttons, logo, hero and stat panels, with the popups of efSp last and above them all.
  fogSetFunc();
  start_top();

  const bool ja = L::LNum == 0;
  if (auto img = AssetRegistry::instance().picture(ja ? "logopng" : "logoENpng")) {
    logoBit = addChild(make<Bitmap>(BitmapData::fromImage(*img)));
    logoBit->setX(ja ? 0 : 80);
    logoBit->setY(20);
  }
  heroSet();
  lvuptxtBitStartFunc();
  if (ga->efSp) addChild(ga->efSp);
  screen_ = Screen::Top;
  // Frames begin once the picture is complete, because fogFunc uses both fog bitmaps without
  // checking them for null.
  EEFStart();
  if (ga->netInfo) ga->netInfo->readStart();
}

void Title::heroSet() {
  auto saved = ga->sodata->so->getInt("heronum");
  // A saved number counts only from 0 to 15. A missing one, a negative one or 16 and above gives a
  // random hero instead.
  heroNum_ = saved && *saved >= 0 && *saved < 16 ? *saved : below(16);
  ga->HeroBitDSet(heroNum_);
  eefHeroBitD.clear();
  // The three walking frames are cut out before tHeroBitDDel is called on the sheet. They belong
  // to the title from here on, and it disposes them itself.
  if (ga->tHeroBitD0)
    for (int32_t i = 0; i < 3; ++i) eefHeroBitD.push_back(Tool_BitD::BitDSizeXYExport(*ga->tHeroBitD0, 32, i, 0));
  ga->tHeroBitDDel();
  eefHeroBit = addChild(make<Bitmap>(eefHeroBitD.empty() ? nullptr : eefHeroBitD[0]));
  eefHeroBit->setX(kHeroX);
  eefHeroBit->setY(kHeroY);
  eefHeroi = 0;
}

void Title::lvuptxtBitStartFunc() {
  // Clips made ahead serve one start; a later start (a language change) makes its own.
  TitlePanels p{std::exchange(panelL_, nullptr), std::exchange(panelR_, nullptr)};
  if (!p.left || !p.right) p = makePanels();
  auto left = p.left, right = p.right;
  // Leaves lstLBitD empty on a first start, which EEF takes as the sign that there are no panels
  // to flicker.
  if (!left || !right) return;
  setClipText(*left, "hp", "H P");
  if (L::LNum != 0) {
    setClipText(*left, "atk", "A T K");
    setClipText(*left, "def", "D E F");
    setClipText(*left, "agi", "A G I");
    setClipText(*left, "luc", "L U C");
  }
  // Three fields spell the level label: "L", "V" and an empty third, or in Spanish "N", an empty
  // second and "V".
  const bool es = L::LNum == 5;
  setClipText(*right, "lvstrtf1", es ? "N" : "L");
  setClipText(*right, "lvstrtf2", es ? "" : "V");
  setClipText(*right, "lvstrtf3", es ? "V" : "");
  for (const char* n : {"st1", "st2", "st3", "st4", "st5"})
    if (auto tf = clipField(*left, n)) tf->setAntiAliasType(AntiAlias::Standard);
  for (const char* n : {"l1", "l2", "l3"})
    if (auto tf = clipField(*right, n)) tf->setAntiAliasType(AntiAlias::Standard);
  // The numbers of every variant are drawn now, in the order they always were; each
  // variant's picture is drawn on its first showing or on a quiet frame before it, from
  // those numbers alone, so the pictures do not all cost the frame the title starts on.
  panelL_ = left;
  panelR_ = right;
  panelTexts_.assign(kPanelVariants, PanelTexts{});
  for (auto& t : panelTexts_) {
    for (auto& st : t.st) {
      // Drawn in a statement of its own: C++ leaves the order of two arguments in one call open,
      // which could swap the two random numbers. A variant takes 5 x 2 + 3 = 13 draws here, so the
      // six take 78.
      const double base = Random::next();
      st = TitleMotion::panelStat(base, Random::next());
    }
    for (std::size_t i = 0; i < t.l.size(); ++i) t.l[i] = TitleMotion::panelLevel(i, Random::next());
  }
  lstLBitD.assign(kPanelVariants, nullptr);
  lstRBitD.assign(kPanelVariants, nullptr);
  // Variant 0 of both sides is drawn at once, which needs the clips, the texts and the sized lists
  // set above. That leaves ten pictures for later frames.
  lstRBit = addChild(make<Bitmap>(rightPanel(0)));
  lstRBit->setX(360);
  lstRBit->setY(157);
  lstLBit = addChild(make<Bitmap>(leftPanel(0)));
  lstLBit->setX(8);
  lstLBit->setY(135);
}

// All variants share one clip, so the texts are written immediately before drawing. The picture is
// then kept, and later calls return it untouched. The reference points into lstLBitD and does not
// outlive a clear or reassignment of that list; v must be below its size.
const std::shared_ptr<BitmapData>& Title::leftPanel(std::size_t v) {
  auto& b = lstLBitD[v];
  if (!b) {
    for (int32_t i = 1; i <= 5; ++i) setClipText(*panelL_, "st" + std::to_string(i), panelTexts_[v].st[i - 1]);
    b = drawClip(*panelL_, 0);
  }
  return b;
}

const std::shared_ptr<BitmapData>& Title::rightPanel(std::size_t v) {
  auto& b = lstRBitD[v];
  if (!b) {
    for (int32_t i = 1; i <= 3; ++i) setClipText(*panelR_, "l" + std::to_string(i), panelTexts_[v].l[i - 1]);
    b = drawClip(*panelR_, 32);
  }
  return b;
}

// Draws one picture at most per call, left before right within a variant. Once all are there, or
// when the lists are empty, it does nothing.
void Title::drawNextPanel() {
  for (std::size_t v = 0; v < lstLBitD.size(); ++v) {
    if (!lstLBitD[v]) return void(leftPanel(v));
    if (!lstRBitD[v]) return void(rightPanel(v));
  }
}

void Title::fogSetFunc() {
  fog1 = FogClock{};
  fog2 = FogClock{};
  fog1.s = Random::next();
  fog2.s = Random::next();
  // The layers were made ahead off the frame thread, at the first showing; later showings
  // read the same pixels.
  auto [layer1, layer2] = TitleFog::take();
  // Inserted at indexes 1 and 2, so a child must already stand at index 0, and the fog lies above
  // it and below whatever start adds afterwards.
  fogBit = addChildAt(make<Bitmap>(layer1), 1);
  fogBit->setScaleX(4);
  fogBit->setScaleY(Const::GN2Get(4, 4.5));

  fogBit2 = addChildAt(make<Bitmap>(layer2), 2);
  fogBit2->setScaleX(1.2);
  // Places both layers right away, so they are not seen at the default position before the first
  // EEF.
  fogFunc();
}

// Places the layers from the current clocks and then advances the clocks, so the starting state is
// itself shown. The first layer moves both ways; the second moves across and changes its vertical
// scale.
void Title::fogFunc() {
  const FogPlace p1 = TitleMotion::fog1Place(fog1);
  fogBit->setX(p1.x);
  fogBit->setY(p1.y);
  const FogPlace p2 = TitleMotion::fog2Place(fog2);
  fogBit2->setX(p2.x);
  fogBit2->setScaleY(p2.scaleY);
  // A random number is drawn only on a tick where a redraw is due; otherwise 0 is passed and the
  // random sequence is not used up.
  fog1 = TitleMotion::fogAdvance(fog1, TitleMotion::fogRedrawDue(fog1) ? Random::next() : 0);
  fog2 = TitleMotion::fogAdvance(fog2, TitleMotion::fogRedrawDue(fog2) ? Random::next() : 0);
}

void Title::EEF(Event&) {
  if (hardSelectOpen_) hardNokoriTimeUpdate();
  if (!lstLBitD.empty()) {
    drawNextPanel();
    // The two sides are picked independently, so left variant 2 may stand beside right variant 5,
    // and a side may repeat itself. A variant not drawn yet is drawn here on the spot.
    lstLBit->setBitmapData(leftPanel(std::size_t(below(kPanelVariants))));
    lstRBit->setBitmapData(rightPanel(std::size_t(below(kPanelVariants))));
  }
  // Runs from 0 to kHeroTicks - 1 and starts over; both the popup's timing and the walking frame
  // follow from it.
  eefHeroi = (eefHeroi + 1) % TitleMotion::kHeroTicks;
  if (TitleMotion::popupOnTick(eefHeroi) && ga->efSp) {
    // Kept in a local so that the random number for x is drawn before the one for y; as two
    // arguments of one call their order would be open.
    const int32_t x = TitleMotion::popupX(kHeroX, Random::next());
    ga->efSp->LvUpTextSet(x, TitleMotion::popupY(kHeroY, Random::next()));
  }
  if (!eefHeroBitD.empty()) eefHeroBit->setBitmapData(eefHeroBitD[std::size_t(TitleMotion::heroFrame(eefHeroi))]);
  if (ga->efSp) ga->efSp->EEFFunc();
  fogFunc();
}

void Title::runStartAheadEEF(Event&) {
  // Counted whichever of the title's screens is up: a new run is begun from a sub-screen.
  ++framesShown_;
  if (TitleMotion::paintsRunStartOn(framesShown_, afterRun_) && ga->stagemap) ga->stagemap->prepareRunStart();
  // The listener removes itself after the last frame that matters. It is separate from EEF, so
  // EEFStop does not halt the count.
  if (framesShown_ >= TitleMotion::kRunStartAheadFrame)
    removeEventListener(Event::ENTER_FRAME, this, &Title::runStartAheadEEF);
}

void Title::EEFStart() { addEventListener(Event::ENTER_FRAME, this, &Title::EEF); }
void Title::EEFStop() { removeEventListener(Event::ENTER_FRAME, this, &Title::EEF); }

void Title::adIco1On() {
  // Remembered so that start_top brings the strip back after a sub-screen has hidden it with
  // icoHide.
  tadIco1VisiOffSettei = true;
  showIconStrip(ga);
}

void Title::start_top() {
  addEventListener(MouseEvent::MOUSE_UP, this, &Title::topMMU);
  for (auto* b : {&startButton, &playerinfoButton, &rankinguButton, &optionButton}) addChild(*b);
  // Made once and then kept by the title; its placement is worked out afresh at each return to the
  // menu.
  if (!gameFeatButton) gameFeatButton = make<Ad_GameFeat>(Zenfall::st, 76, &GameFeat::titleBridge());
  gameFeatButton->place(Ad_GameFeat::placement(Zenfall::language, GameFeat::offerWallExists(),
                                               ga->gamesavedata->gameovercount, Const::PGamenH()));
  addChild(gameFeatButton);
  if (tadIco1VisiOffSettei) showIconStrip(ga);
  screen_ = Screen::Top;
}

void Title::end_top() {
  // The offer-wall button stays where it is and keeps its own taps: it works on under the
  // start sub-menu and the selects, whose dims let taps through.
  removeEventListener(MouseEvent::MOUSE_UP, this, &Title::topMMU);
  for (auto* b : {&startButton, &playerinfoButton, &rankinguButton, &optionButton}) removeChild(*b);
}

void Title::topMMU(MouseEvent& e) {
  const auto* t = e.target();
  if (t == startButton.get()) {
    ga->sebgm->okstart();
    end_top();
    start_gamestart();
  } else if (t == playerinfoButton.get()) {
    ga->sebgm->okstart();
    end_top();
    start_playerinfo();
    icoHide();
  } else if (t == rankinguButton.get()) {
    ga->sebgm->okstart();
    // Elsewhere the menu stays up under the leaderboard, which is why end_ranking has nothing to
    // restore there.
    if (onPlatform1()) end_top();
    start_ranking();
    icoHide();
  } else if (t == optionButton.get()) {
    ga->sebgm->okstart();
    end_top();
    start_option();
    icoHide();
  }
}

// A missing main counts as platform 1.
bool Title::onPlatform1() const { return !ga->main || ga->main->iOSAndroid == 1; }

void Title::icoHide() {
  if (ga->main && ga->main->adIco1) ga->main->adIco1->adVisibleOff();
}

void Title::start_ranking() {
  // On iOS and Windows the leaderboard lies over a title that keeps moving.
  if (onPlatform1()) {
    EEFStop();
    screen_ = Screen::Elsewhere;
  }
  // The callback may come after the title is gone, so it holds a weak pointer: it neither keeps
  // the title alive nor calls into a dead one.
  std::weak_ptr<Title> w = std::static_pointer_cast<Title>(self());
  ga->ranking->Open([w] {
    if (auto t = w.lock()) t->end_ranking();
  });
}

void Title::end_ranking() {
  // A closed title can still be alive when the callback comes; without the ended_ check it would
  // get its menu and frame listener back.
  if (!onPlatform1() || ended_) return;
  EEFStart();
  start_top();
}

void Title::start_option() {
  EEFStop();
  screen_ = Screen::Elsewhere;
  ga->option = make<Option>(ga, 0);
  ga->addChild(ga->option);
}

void Title::end_option() {
  EEFStart();
  start_top();
}

void Title::start_playerinfo() {
  EEFStop();
  screen_ = Screen::Elsewhere;
  pleyinfo = make<PlayerInfo>(ga);
  ga->addChild(pleyinfo);
  pleyinfo->addChild(backButton);
  // The listener sits on ga because the statistics screen is ga's child, not the title's, so its
  // taps do not bubble through the title.
  ga->addEventListener(MouseEvent::MOUSE_UP, this, &Title::pleyerinfoMMU);
}

void Title::pleyerinfoMMU(MouseEvent& e) {
  if (!pleyinfo) return;
  const auto* t = e.target();
  if (t == backButton.get()) {
    ga->sebgm->okstart();
    end_playerinfo();
  } else if (t == pleyinfo->tweetBl.get()) {
    ga->sebgm->okstart();
    // Counted on the press, whether or not a post follows.
    ga->gamesavedata->tweetcount += 1;
    ga->gamesavedata->sodataFunc(1);
    ga->sns->twitter(pleyinfo->tweettxt);
  } else if (t == pleyinfo->lineButton.get()) {
    ga->sebgm->okstart();
    std::weak_ptr<Title> w = std::static_pointer_cast<Title>(self());
    // Unlike a tweet, this is counted in the callback and not on the press.
    ga->sns->line(pleyinfo->tweettxt, [w] {
      if (auto title = w.lock()) title->lineOnFunc();
    });
  }
}

void Title::lineOnFunc() {
  ga->gamesavedata->linecount += 1;
  ga->gamesavedata->sodataFunc(1);
}

void Title::end_playerinfo() {
  EEFStart();
  if (pleyinfo) {
    ga->removeChild(pleyinfo);
    // The button is reused at the next opening, so it is taken back before the screen is dropped.
    // When BACK is tapped this runs inside pleyerinfoMMU, which must not touch pleyinfo
    // afterwards.
    pleyinfo->removeChild(backButton);
    pleyinfo.reset();
  }
  ga->removeEventListener(MouseEvent::MOUSE_UP, this, &Title::pleyerinfoMMU);
  start_top();
}

void Title::restart_Lange() {
  // The old buttons must come off before title_var replaces the pointers; otherwise they would
  // stay on display and topMMU would no longer recognise them. With a sub-screen open the new
  // buttons simply wait for the next start_top.
  const bool topShown = startButton && startButton->parent() == this;
  if (topShown) end_top();
  title_var();
  if (topShown) start_top();
}

void Title::end() {
  // A second call does nothing, so the pictures are not disposed twice.
  if (ended_) return;
  ended_ = true;
  // Let go of the object only at the next frame: the method that ends the title (a tap
  // handler, a dialog's callback) goes on running after this returns.
  std::shared_ptr<Title> keep = std::static_pointer_cast<Title>(self());
  DelayFunc::start(0, [keep] {});

  ga->sebgm->bgmstopf();
  // Everything is taken off the display before its pixels are disposed below. This also detaches
  // efSp, which ga still refers to.
  removeChildren();
  if (fogBit && fogBit->bitmapData()) fogBit->bitmapData()->dispose();
  if (fogBit2 && fogBit2->bitmapData()) fogBit2->bitmapData()->dispose();
  if (ga->efSp) ga->efSp->LvUpTextEnd();
  EEFStop();
  removeEventListener(MouseEvent::MOUSE_UP, this, &Title::topMMU);
  for (auto* v : {&lstLBitD, &lstRBitD, &eefHeroBitD}) {
    for (auto& b : *v)
      if (b) b->dispose();
    // Emptied so that the destructor finds nothing left to dispose.
    v->clear();
  }
  if (backBit && backBit->bitmapData()) backBit->bitmapData()->dispose();
  if (logoBit && logoBit->bitmapData()) logoBit->bitmapData()->dispose();
  if (auto* p = parent()) p->removeChild(this);
  // Cleared only while it still points here, so a newer title stored there is kept. This may drop
  // the last reference apart from keep.
  if (ga->title.get() == this) ga->title.reset();
  if (ga->co) ga->co->YZurasi("u");
  // During the run the banner sits over the top band.
  if (ga->main && ga->main->ad) ga->main->ad->start("u", true);
  icoHide();
  screen_ = Screen::None;
}

}  // namespace zen
