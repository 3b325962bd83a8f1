/*
 * Builds the options window in the constructor and leads releases on its buttons through one
 * handler, MMU, to a switch, a dialog or a page. The dialogs are added to the hub, while the
 * how-to-play page is a child of the window with its own listener. Choices are written into the
 * hub's objects: the sound switches, the saved after-battle setting, the language. Closing and a
 * language change both go through detach, which keeps the object alive until the next frame,
 * because the code after it still uses its members.
 */
#include "title/Option.h"

#include "assets/AssetRegistry.h"
#include "battle/Battle.h"
#include "core/DelayFunc.h"
#include "core/Const.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/Zenfall.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/Services.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "services/LangaMail.h"
#include "title/OptionTexts.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectDialogLangage.h"
#include "toolkit/SelectInputDialog2.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {
namespace {

constexpr int32_t kW = 540;
constexpr int32_t kH = 780;
constexpr int32_t kX = (Const::AppW - kW) / 2;
// The how-to-play paragraphs wrap at this width.
constexpr int32_t kPageWrap = 600;

std::shared_ptr<Bitmap> pictureOf(const char* name) {
  auto img = AssetRegistry::instance().picture(name);
  return make<Bitmap>(img ? BitmapData::fromImage(*img) : nullptr);
}

// A lighter band of the window, under its controls.
std::shared_ptr<Shape> band(int32_t x, int32_t y, int32_t w, int32_t h) {
  auto s = make<Shape>();
  s->graphics().beginFill(0xFFFFFF, 0.2);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

std::string onOff(const char* what, bool on) { return std::string(what) + (on ? ":ON" : ":OFF"); }

}  // namespace

Option::Option(Game* ga, int32_t syu) : ga(ga), syu(syu) {
  // The window sits high on the title; from the field it leaves room for the banner above.
  setY(Const::PGamenH() / 2 + (syu == 1 ? 100 : 0));

  std::shared_ptr<DisplayObject> mosaic = AssetRegistry::instance().clip("backkuromozaikumc");
  if (!mosaic) mosaic = make<Sprite>();
  mosaic->setAlpha(0.5);
  addChild(mosaic);
  addChild(make<WindowBackWallSh>(kX, 40, kW, kH));
  // Pairs of top and height. Each band ends 10 pixels above the next, such as 50 + 90 = 140 before
  // 150, and the last ends at 810. A button moved out of its group needs its band changed here
  // too.
  for (auto [by, bh] : {std::pair{50, 90}, {150, 110}, {270, 100}, {380, 100}, {490, 320}})
    addChild(band(kX + 10, by, kW - 20, bh));
  addChild(Tool_Text::TFLEFTGet(kX + 24, 62, L::FontNum(), 44, 0xFFFFFF,
                                L::Str("オプション", "OPTION", "OPTION", "OPTION", "OPTION", "OPCIONES", "OPTION")));

  BlV[Close] = make<BlButton>(kX + 330, 60, 190, 70, Tool_Text::TFBlGet(34, L::toziru()));

  const std::string after1 = L::Str("戦闘終了後", "After the battle", "戰鬥結束後", "战斗结束后", "전투 종료 후",
                                    "Configurar la distribución de\natributos tras un combate",
                                    "Setelah pertarungan berakhir");
  const std::string after2 = L::Str("ステータス振り分け設定", "Status allotment settings", "分配能力値設定",
                                    "属性分配设定", "스테이터스 배분 설정", "", "Pengaturan pembagian status");
  BlV[AfterBattle] = make<BlButton>(kX + 30, 162, kW - 60, 86, Tool_Text::TFBlGet(26, after1));
  // A language without a second line keeps its label where it is; otherwise the first line moves
  // up 15 pixels to make room.
  if (!after2.empty()) {
    BlV[AfterBattle]->TF->setY(BlV[AfterBattle]->TF->y() - 15);
    BlV[AfterBattle]->addChild(Tool_Text::TFCENTERGet(0, 46, kW - 60, L::FontNum(), 24, 0xFFFFFF, after2));
  }

  auto& sb = *ga->sebgm;
  bgmLabel_ = Tool_Text::TFBlGet(32, onOff("BGM", sb.bgm));
  seLabel_ = Tool_Text::TFBlGet(32, onOff("SE", sb.se));
  BlV[Music] = make<BlButton>(kX + 30, 282, 230, 76, bgmLabel_);
  BlV[Effects] = make<BlButton>(kX + 280, 282, 230, 76, seLabel_);

  const std::string lang2 = L::Str("LANGUAGE", "", "LANGUAGE", "LANGUAGE", "LANGUAGE", "LANGUAGE", "LANGUAGE");
  BlV[Language] = make<BlButton>(
      kX + 30, 392, kW - 60, 76,
      Tool_Text::TFBlGet(30, L::Str("言語設定", "LANGUAGE", "語言", "语言", "언어", "Idioma", "Bahasa"), 0, 0));
  if (!lang2.empty()) {
    BlV[Language]->TF->setY(BlV[Language]->TF->y() - 10);
    BlV[Language]->addChild(Tool_Text::TFCENTERGet(0, 48, kW - 60, 1, 16, 0xFFFFFF, lang2));
  }

  BlV[HowToPlay] = make<BlButton>(
      kX + 30, 502, kW - 60, 70,
      Tool_Text::TFBlGet(30, L::Str("遊び方", "TUTORIAL", "遊戲說明", "游戏说明", "게임 설명", "Modo de jugar", "Cara bermain")));
  BlV[Rating] = make<BlButton>(
      kX + 30, 586, kW - 60, 110,
      Tool_Text::TFBlGet(44, L::Str("レビューする", "RATING", "評價", "评价", "평가", "Valorar", "Beri rating")));
  auto note = Tool_Text::TFLEFTWGet(kX + 30, 700, kW - 60, 14, OptionTexts::ratingNote());
  addChild(BlV[HowToPlay]);
  addChild(BlV[Rating]);
  addChild(note);
  BlV[Credits] = make<BlButton>(
      kX + 130, 744, kW - 260, 56,
      Tool_Text::TFBlGet(28, L::Str("クレジット", "CREDITS", "CREDITS", "CREDITS", "CREDITS", "CREDITS", "CREDITS")));
  for (int i : {Close, AfterBattle, Music, Effects, Language, Credits}) addChild(BlV[i]);

  // One listener serves all eight buttons: a release on a button reaches the window, and the
  // event's target tells which it was.
  addEventListener(MouseEvent::MOUSE_UP, this, &Option::MMU);
}

Option::~Option() = default;

// A target outside BlV leaves hit at -1 and is ignored. That includes the how-to-play page's close
// button, which asobikataMMU handles.
void Option::MMU(MouseEvent& e) {
  auto* t = e.target();
  int hit = -1;
  for (int i = 0; i < int(BlV.size()); ++i)
    if (BlV[i] && t == BlV[i].get()) hit = i;
  if (hit < 0) return;
  // The effects switch plays its click after the change, so it is heard only when switched on.
  if (hit != Effects) ga->sebgm->okstart();
  switch (hit) {
    case Close: {
      // The members read after this call are still valid, because detach holds the object until
      // the next frame. Only a window of kind 0 reports back to the title.
      detach();
      if (syu == 0 && ga->title) ga->title->end_option();
      break;
    }
    case AfterBattle:
      sentouDialog();
      break;
    case Music:
      ga->sebgm->bgm = !ga->sebgm->bgm;
      ga->sebgm->sebgmFunc();
      switchLabels();
      break;
    case Effects:
      ga->sebgm->se = !ga->sebgm->se;
      ga->sebgm->sebgmFunc();
      ga->sebgm->okstart();
      switchLabels();
      break;
    case HowToPlay:
      startf_asobikata();
      break;
    case Rating:
      ga->rebyuFunc();
      break;
    case Credits:
      creditsDialog();
      break;
    case Language:
      langeDialog();
      break;
  }
}

void Option::switchLabels() {
  bgmLabel_->setText(onOff("BGM", ga->sebgm->bgm));
  seLabel_->setText(onOff("SE", ga->sebgm->se));
}

void Option::sentouDialog() {
  std::array<std::string, 3> texts = {
      L::Str("1:戦闘終了後、ステータス振り分け画面を表示する。", "1 : After the battle, show status allotment menu.",
             "1 : 戰鬥結束後，顯示分配能力値畫面。", "1 : 战斗结束后，显示属性分配界面。",
             "1 : 전투 종료 후, 스테이터스 배분 화면 표시", "1 : Tras un combate, mostrar el menú de atributos.",
             "1 : Setelah pertarungan berakhir, tampilkan layar menu status."),
      L::Str("2:戦闘終了後、ステータス振り分け画面を開くための選択画面を表示する。",
             "2 : After the battle, show menu for choosing to open status allotment menu.",
             "2 : 顯示開啟戰鬥結束後，分配能力値畫面用的選擇畫面。", "2 : 显示打开战斗结束后，属性分配界面的选择界面。",
             "2 : 전투 종료 후, 스테이터스 배분 화면를 열기 위해 선택 화면 표시",
             "2 : Tras un combate, mostrar la pantalla de selección para abrir el menú de atributos.",
             "2 : Setelah pertarungan berakhir, tampilkan layar pilihan guna menampilkan layar menu status."),
      L::Str("3:表示しない。", "3 : Do not show.", "3 : 不顯示", "3 : 不显示", "3 : 표시하지 않음", "3 : No mostrar",
             "3 : Jangan tampilkan"),
  };
  // A stored value outside 0 to 2 gives -1, and no text gets the mark. The test has to stay ahead
  // of the cast, which would turn -1 into a huge index.
  const int32_t marked = sentouMarked(ga->gamesavedata->sentousyuuryougoSettei);
  if (marked >= 0)
    texts[size_t(marked)] += L::Str("\n(現在の設定)", "\n  Present settings", "\n  目前的設定", "\n  当前设定",
                                        "\n  현재 설정", "\n  Configuración actual", "\n  Pengaturan saat ini");
  ga->addChild(make<SelectDialog>(
      std::vector<SelectDialog::Func>{[this] { sentou(sentouValue(0)); }, [this] { sentou(sentouValue(1)); },
                                      [this] { sentou(sentouValue(2)); }},
      SelectDialog::Texts{L::Str("1選択", "Choose 1", "ON 1", "ON 1", "ON 1", "ON 1", "ON 1"),
                          L::Str("2選択", "Choose 2", "ON 2", "ON 2", "ON 2", "ON 2", "ON 2"),
                          L::Str("3選択", "Choose 3", "ON 3", "ON 3", "ON 3", "ON 3", "ON 3")},
      SelectDialog::Texts{texts[0], texts[1], texts[2]}));
}

// Reverses the order: choice 0 stores 2, 1 stores 1, 2 stores 0. A choice out of range also stores
// 0, the value for showing nothing.
int32_t Option::sentouValue(int32_t choice) { return choice >= 0 && choice <= 2 ? 2 - choice : 0; }

// The inverse of sentouValue within 0 to 2: a stored 2 marks choice 0. The two have to change
// together, or the mark would sit on a choice other than the one stored.
int32_t Option::sentouMarked(int32_t stored) { return stored >= 0 && stored <= 2 ? 2 - stored : -1; }

void Option::sentou(int32_t value) {
  // Stored at once: a choice kept only in memory until the next save would be lost if the
  // app were closed before it.
  ga->gamesavedata->sentousyuuryougoSettei = value;
  ga->gamesavedata->sodataFunc(1);
}

// Functions and texts share their positions: 0 is the restart notice, 1 to 7 the languages in the
// order of kCodes, 8 the correction form.
void Option::langeDialog() {
  using F = SelectDialogLangage::Func;
  // The order has to match L::LNum, since the loop compares the position with it to find the
  // language in use.
  static constexpr const char* kCodes[7] = {"ja", "en", "zh-TW", "zh-CN", "ko", "es", "id"};
  std::vector<F> funcs;
  funcs.push_back([] {});
  for (int k = 0; k < 7; ++k) {
    const char* code = kCodes[k];
    // The language in use gets an empty function, so it has no call to langeFunc. The others
    // capture only the pointer, which is enough because string literals last for the whole
    // program.
    funcs.push_back(k == L::LNum ? F() : F([this, code] { langeFunc(code); }));
  }
  funcs.push_back([this] { langeInput(); });
  std::vector<std::string> texts(9);
  if (L::LNum == 0) {
    texts[0] = "現在の言語 : 日本語\n\nアプリを再起動しないと完全に反映されません";
  } else {
    texts[0] = "It does not reflect completely If you do not restart the application.";
    texts[8] =
        "\nThis is an individually produced app.\nPlease feel free to let me know of any necessary corrections if "
        "you find grammar or vocabulary mistakes in the translation. Thank you.";
  }
  ga->addChild(make<SelectDialogLangage>(std::move(funcs), std::move(texts)));
}

void Option::langeFunc(const char* code) {
  // The hub's field is the window's owner; the chain below ends the title or the field, which
  // may drop the last other reference, so the window keeps itself until the next frame.
  auto keep = std::static_pointer_cast<Option>(self());
  DelayFunc::start(0, [keep] {});
  // The language changes before anything is rebuilt, so the restart_Lange calls below run with the
  // new one already set.
  ga->lan->ChLan(code);
  ga->sebgm->okstart();
  detach();
  if (syu == 0) {
    if (ga->title) {
      ga->title->end_option();
      ga->title->restart_Lange();
    }
  } else if (ga->stmapmenu && ga->stmapmenu->top) {
    ga->stmapmenu->top->EndGoToTitleFunc();
  }
  if (ga->stmapmenu) ga->stmapmenu->restart_Lange();
  if (ga->battle) ga->battle->restart_Lange();
  ga->restart_Lange();
}

void Option::langeInput() {
  // The form's callback holds the hub and not the window, so a correction can still be sent after
  // this window has closed.
  Game* hub = ga;
  ga->addChild(make<SelectInputDialog2>([hub](const std::string& text) { sendMail(hub, text); },
                                        "・○○○○○○ -> ○○○○○○\n・○○○○○○○ -> ○○○○...",
                                        static_cast<int32_t>(LangaMail::kMaxUnits)));
}

// Needs no window: the reply's callback keeps only the hub. Without save data the player id goes
// out as 0, and when LangaMail::fields gives nothing back there is neither a request nor a thanks.
void Option::sendMail(Game* ga, const std::string& text) {
  auto fields = LangaMail::fields(L::LNum, Services::device().languageCode(), Zenfall::language,
                                  ga->gamesavedata ? ga->gamesavedata->playerid : 0, text);
  if (!fields) return;
  LangaMail::send(*fields, [ga] { ga->addChild(make<Select1Dialog>("Thank you.")); });
}

// The page is made afresh on each opening, so it takes the current language. Its children go in
// from back to front: the picture, the texts, then the close button on top.
void Option::startf_asobikata() {
  asobikata = make<Sprite>();
  auto back = pictureOf("asobikatamc");
  back->setX(10);
  back->setY(30);
  asobikata->addChild(back);
  asobikata->addChild(Tool_Text::TFLEFTGet(
      30, 50, L::FontNum(), 36, 0xFFFFFF,
      L::Str("遊び方", "TUTORIAL", "遊戲說明", "游戏说明", "게임 설명", "Modo de jugar", "Cara bermain")));
  asobikataToziru = make<BlButton>(440, 46, 170, 60, Tool_Text::TFBlGet(30, L::toziru()));
  // y grows by each field's measured height, so longer translations push the rest down. With a
  // heading 28 high and a paragraph 60 high, the second heading starts at 118 + 28 + 2 + 60 + 12 =
  // 220. Only the placed position is cut to a whole number; y keeps its fraction.
  double y = 118;
  for (int n = 1; n <= 5; ++n) {
    auto h = Tool_Text::TFLEFTGet(20, int32_t(y), L::FontNum(), 22, 0xFFE9A0, "■" + OptionTexts::heading(n));
    asobikata->addChild(h);
    y += h->height() + 2;
    auto p = Tool_Text::TFLEFTWGet(20, int32_t(y), kPageWrap, 17, OptionTexts::paragraph(n));
    asobikata->addChild(p);
    y += p->height() + 12;
  }
  asobikata->addChild(asobikataToziru);
  asobikata->addEventListener(MouseEvent::MOUSE_UP, this, &Option::asobikataMMU);
  addChild(asobikata);
}

void Option::asobikataMMU(MouseEvent& e) {
  // The null test is needed because endf_asobikata resets the button. Releases elsewhere on the
  // page do nothing here.
  if (!asobikataToziru || e.target() != asobikataToziru.get()) return;
  ga->sebgm->okstart();
  endf_asobikata();
}

void Option::endf_asobikata() {
  if (!asobikata) return;
  asobikata->removeEventListener(MouseEvent::MOUSE_UP, this, &Option::asobikataMMU);
  removeChild(asobikata);
  // The page goes at the next frame: this runs inside its own release handler.
  auto page = asobikata;
  // The function does nothing; its capture is what holds the page after the members below have let
  // go.
  DelayFunc::start(0, [page] {});
  asobikata.reset();
  asobikataToziru.reset();
}

void Option::creditsDialog() {
  ga->addChild(make<Select1Dialog>(OptionTexts::credits(), nullptr, L::toziru(), true, 500, 1));
}

void Option::detach() {
  // Taken first, because the lines below drop the references held by the parent and the hub, which
  // may be the last ones.
  auto keep = std::static_pointer_cast<Option>(self());
  DelayFunc::start(0, [keep] {});
  removeEventListener(MouseEvent::MOUSE_UP, this, &Option::MMU);
  if (auto* p = parent()) p->removeChild(this);
  // The field is cleared only while it still holds this window, so another window put there in the
  // meantime stays.
  if (ga->option.get() == this) ga->option.reset();
}

}  // namespace zen
