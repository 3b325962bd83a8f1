/*
 * Lays out a menu page of five buttons and hands control on when one is tapped. The constructor
 * makes the picture, texts and buttons; startf attaches the page and buttons and adds the MOUSE_UP
 * listener, and endf undoes that. MMU compares the tap's target with topBV, then leaves for
 * another page, opens the options over this one, or asks before going to the title. Whether the
 * page takes taps is read from the listener itself, with no separate flag.
 */
#include "menu/StMapMenu_top.h"

#include <string>

#include "assets/AssetRegistry.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_sutetasu.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "title/Option.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

constexpr int32_t kButtonX = 120;
constexpr int32_t kFirstY = 240;
constexpr int32_t kRowStep = 150;

}  // namespace

StMapMenu_top::StMapMenu_top(Game* g, StMapMenu* p) : ga(g), par(p) {
  art_ = AssetRegistry::instance().clip("menusaisyomc");
  // Without the picture an empty clip stands in, so the page still works and addChild gets an
  // object.
  if (!art_) art_ = make<MovieClip>();
  addChild(art_);

  const std::string labels[4] = {
      L::Str("ステータス振り分け", "STATUS ALLOTMENT", "STATUS", "STATUS", "STATUS", "ATRIBUTOS", "STATUS"),
      L::Str("装備", "EQUIP", "EQUIP", "EQUIP", "EQUIP", "EQUIPO", "EQUIP"),
      L::Str("オプション", "OPTION", "OPTION", "OPTION", "OPTION", "OPCIONES", "OPTION"),
      L::Str("タイトルに戻る", "TITLE", "TITLE", "TITLE", "TITLE", "INICIO", "TITLE")};
  const std::string notes[4] = {
      L::Str("ステータスの詳細を見ることができ、\nステータスポイントの振り分けを行うことができます。",
             "Allows you to see \nthe status details and allotment the Stat Point.",
             "可以查看能力値的詳細內容，分配能力點數", "可以查看属性详情，分配属性点",
             "상태정보를 볼 수 있으며\n스테이터스 포인트을 배분합니다.",
             "Te permite ver información detallada sobre\natributos, y distribuir los Puntos de atributo",
             "Melihat rincian status dan membagi Stat Point"),
      L::Str("アイテムを購入、装備をします。", "Buy and equip equipment.", "購買、裝上裝備", "购买装备，进行装备",
             "장비를 구입하여, 장비합니다.", "Comprar o equipar objetos.", "Beli dan gunakan item."),
      L::Str("ゲームの設定などを変更します。", "Change the game and language settings.", "變更遊戲和語言的設定等等",
             "更改游戏和语言设定等", "게임 및 언어설정 등을 변경합니다.", "Cambia los ajustes de juego o de idioma",
             "Ubah setelan permainan dan bahasa"),
      L::Str("ゲームは自動的にセーブされています。", "The game saves automatically.", "遊戲會自動進行儲存",
             "游戏自动保存", "게임은 자동적으로 저장됩니다.", "La partida se guardará automáticamente",
             "Permainan secara otomatis tersimpan")};

  auto heading = Tool_Text::TFLEFTGet(
      60, 146, 1, 26, 0xFFFFFF,
      L::Str("\nメニュー画面", "\nMAIN MENU", "\nMAIN MENU", "\nMAIN MENU", "\nMAIN MENU", "\nMenú Principal",
             "\nMAIN MENU"));
  texts_.push_back(heading);
  for (int32_t i = 0; i < 4; ++i) {
    // Rows start at 240, 390, 540 and 690. Each note goes 78 below its row's top, so the last one
    // is at 768, above the closing button at 826.
    const int32_t y = kFirstY + i * kRowStep;
    // The order of pushes must match the Button enum, since MMU finds each button by its enum
    // index.
    topBV.push_back(make<BlButton>(kButtonX, y, 400, 70, Tool_Text::TFBlGet(L::Int(30, 30, 30, 30, 30, 30, 30), labels[i])));
    auto note = Tool_Text::TFLANGet(76, y + 78 + L::Z(0, 0, 0, 0, 0, 0, 0), L::SelNum(16, 17), 2, 0, notes[i]);
    texts_.push_back(note);
  }
  topBV.push_back(make<BlButton>(90, 826, 460, 90, Tool_Text::TFBlGet(38, L::toziru())));
  for (const auto& t : texts_) addChild(t);
}

void StMapMenu_top::startf() {
  par->addChild(std::static_pointer_cast<StMapMenu_top>(self()));
  for (const auto& b : topBV) addChild(b);
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
}

void StMapMenu_top::endf() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
  // A button is removed only while this page is its parent, and the page only while it has one, so
  // a page that is already detached passes through.
  for (const auto& b : topBV)
    if (b->parent() == this) removeChild(b);
  if (auto* p = parent()) p->removeChild(this);
}

bool StMapMenu_top::takingTaps() const { return hasListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU); }

void StMapMenu_top::topBV0ColorSet(const ColorTransform& c) { topBV[Status]->setColorTransform(c); }

// The page goes first, then the parent menu, and the stage map is told last, if there is one.
void StMapMenu_top::EndGoToTitleFunc() {
  endf();
  par->end2Func();
  if (ga->stagemap) ga->stagemap->EndToMenuGoToTitleFunc();
}

void StMapMenu_top::MMU(MouseEvent& e) {
  // A window over the page (the options) takes its own taps; none reach the page.
  if (ga->option) return;
  auto* t = e.target();
  if (t == topBV[Status].get()) {
    ga->sebgm->okstart();
    endf();
    par->sutetasu->start();
  } else if (t == topBV[Equip].get()) {
    ga->sebgm->okstart();
    endf();
    par->soubi->start(0);
  } else if (t == topBV[Options].get()) {
    ga->sebgm->okstart();
    // The listener stays on here: while ga->option is set, the check at the top of MMU drops the
    // page's taps.
    ga->option = make<Option>(ga, 1);
    ga->addChild(ga->option);
  } else if (t == topBV[ToTitle].get()) {
    ga->sebgm->okstart();
    // Only the listener goes, so the page stays visible under the question but ignores taps. No
    // calls startf, which adds the listener again; Yes goes through endf.
    removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_top::MMU);
    // The dialog's callbacks hold the page weakly: they do not keep it alive, and do nothing once
    // it is gone.
    std::weak_ptr<StMapMenu_top> page = std::static_pointer_cast<StMapMenu_top>(self());
    ga->addChild(make<Select2YNDialog>(
        L::Str("本当にタイトルに戻りますか？", "Return to the title?", "要回到標題畫面嗎?", "返回标题吗?",
               "타이틀로 돌아가시겠습니까?", "¿Quieres volver a la pantalla de inicio?", "Kembali ke judul?"),
        [page] {
          if (auto p = page.lock()) p->EndGoToTitleFunc();
        },
        [page] {
          if (auto p = page.lock()) p->startf();
        }));
  } else if (t == topBV[Close].get()) {
    ga->sebgm->okstart();
    endf();
    par->endFunc();
  }
}

}  // namespace zen
