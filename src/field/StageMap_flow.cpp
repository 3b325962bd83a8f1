// The run's flow on the field: what the field does each time it resumes, the field menu, the
// end of the run and the way back to the title; the tutorial's blink of the MENU button.
#include <string>

#include "battle/GameOver.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_sutetasu.h"
#include "menu/StMapMenu_top.h"
#include "platform/Services.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DrawAhead.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "services/Ad2.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"

namespace zen {

namespace {

// Picks what the field does as it resumes, and hands it over to the menu, the results or the
// title. The resume checks run in a fixed order and the first that applies ends the pass, apart
// from the tutorial blink, which runs on its own frame listener. Opening the menu or the results
// first stops the field and takes its snapshot, then starts the next screen. Results made ahead of
// time are held by the field until the end of the run takes or replaces them. The way to the title
// saves the run before the field ends.
std::string abilityNotice(int32_t K) {
  const std::string k = std::to_string(K);
  return L::Str(
      "ベース能力が" + k + "LVになりました!\n\nベース能力LVと各キャラクター能力LVの合計が高いほどステータス値に倍率ボーナスが加算されます",
      "Your base abilities has become " + k +
          "LV!\n\nA multiplier bonus will be added to your status value that is as high as the total of base "
          "abilities LV and character abilities LV.",
      "基本能力升到" + k + "LV了!\n\n基本能力LV與角色能力LV合計越高素質值就會有倍數加成",
      "天赋变成" + k + "LV了!\n\n天赋和角色能力的合计越高，数据值的倍率额外奖励会增加更多",
      "베이스 능력가 " + k + "레벨이 되었습니다!\n\n베이스 능력와 캐릭터 능력의 합계가 높을 수록 스테이터스 수치에 배율 보너스가 가산됩니다",
      "¡Tu Habilidad base es ahora de " + k +
          "NV!\n\nCuanto más alta sea la suma de tu Habilidad base y tu Habilidad de personaje recibirás una "
          "bonificación mayor a tus atributos",
      "Kemampuan dasar mencapai Level " + k +
          "!\n\nSemakin tinggi jumlah total kemampuan dasar dan kemampuan karakter, semakin berlipat-ganda bonus "
          "yang ditambahkan pada nilai status");
}

}  // namespace

// The order is the priority: tutorial, ability notice, end of the run, then status allotment. An
// early return leaves later flags set, so a pending allotment request survives the ability notice
// and waits for the next pass.
void StageMap::MapEEFStartChecks() {
  if (ga->tyu && ga->tyu->startf()) return;
  if (KyarakutaLvupHantei) {
    // Cleared before the dialog opens, so that a later pass does not show the same notice again.
    KyarakutaLvupHantei = false;
    tempstopf();
    ga->addChild(make<Select1Dialog>(abilityNotice(ga->gamesavedata->kyarakutalv), [this] { MapEEFStart(); },
                                     L::Str("はい", "OK")));
    return;
  }
  if (GameOverHanteiFunc()) return;
  if (sutetasuhirakutamenosentougokahantei) {
    sutetasuhirakutamenosentougokahantei = false;
    // Setting 2 opens the allotment screen at once, 1 asks first, and other values do nothing; the
    // request is used up in each case.
    switch (ga->gamesavedata->sentousyuuryougoSettei) {
      case 2:
        MenuSutetasuStartFunc();
        break;
      case 1:
        tempstopf();
        ga->addChild(make<Select2YNDialog>(
            L::Str("ステータス振り分け画面を開きますか?", "Will you open the status allotment menu?",
                   "要開啟分配能力値畫面嗎?", "打开属性分配界面吗?", "스테이터스 배분 화면를 열까요?",
                   "Abra la menú de atributos?", "Tampilkan layar menu status？"),
            [this] { MenuSutetasuStartFunc(); }, [this] { MapEEFStart(); }, L::Str("はい", "OK"),
            L::Str("いいえ", "NO")));
        break;
      default:
        break;
    }
  }
}

void StageMap::MenuMouseDown(MouseEvent&) {
  if (loading()) return;
  ga->sebgm->okstart();
  MenuStertFunc();
}

void StageMap::KyouseiEnkauntoMouseDown(MouseEvent&) {
  // An encount of -1 refuses the press, as does a load in progress.
  if (loading() || encount == -1) return;
  ga->sebgm->okstart();
  BattleStertFunc();
}

void StageMap::MenuStertFunc() {
  fieldSnapshotStop(NextScreen::Menu);
  fieldSnapshotTake();
  ga->stmapmenu->start();
}

void StageMap::MenuSutetasuStartFunc() {
  fieldSnapshotStop(NextScreen::Menu);
  fieldSnapshotTake();
  ga->stmapmenu->start();
  // The menu starts on its top page, so that page is ended before the allotment page takes its
  // place.
  ga->stmapmenu->top->endf();
  ga->stmapmenu->sutetasu->start();
}

void StageMap::RestartToMenuFunc() {
  MapEEFStart();
  BottomInterUpdate();
  // Read again from the game data, so that a speed changed there takes effect on the resumed walk.
  MapMoveSpeed = ga->gdata->MoveSpeed;
}

// Returns true once the results have started, which tells the caller to stop its checks. The
// snapshot has to come before the field's pictures are released.
bool StageMap::GameOverHanteiFunc() {
  if (!runEnds()) return false;
  fieldSnapshotStop(NextScreen::None);
  fieldSnapshotTake();
  // The picture taken stands in for the field until the results lead to the title, which
  // leaves the field: what it drew is not shown again.
  releasePictures(false);
  // Results made ahead serve only if they still match the present state; otherwise new ones are
  // built. The game's own pointer keeps them alive when the field drops its reference next.
  ga->gameover = resultsAhead_ && resultsAhead_->builtForNow() ? resultsAhead_ : make<GameOver>(ga);
  dropResultsAhead();
  ga->gameover->startf();
  return true;
}

bool StageMap::runEnds() const {
  const auto& g = *ga->gdata;
  // With a maximum of 50, a count of 49 leaves 1 and the run goes on; 50 leaves 0 and ends it.
  return g.MAXnokoriBattleTimes - g.nokoriBattleTimes <= 0;
}

void StageMap::makeResultsAhead() {
  Stage* st = ga ? ga->stage() : nullptr;
  if (!st) return;
  // The queued jobs hold the field weakly, so they neither keep it alive nor act once it is gone.
  const std::weak_ptr<StageMap> field = std::static_pointer_cast<StageMap>(self());
  st->drawAhead().prepare("results", [field] {
    auto f = field.lock();
    if (!f || !f->ga) return;
    Stage* s = f->ga->stage();
    f->resultsAhead_ = make<GameOver>(f->ga);
    const std::weak_ptr<const DisplayObject> hub = std::static_pointer_cast<const DisplayObject>(f->ga->self());
    if (s) s->drawAhead().want("results", {{f->resultsAhead_, {hub}}});
  });
  st->drawAhead().prepare("results picture of the field", [field] {
    auto f = field.lock();
    if (!f) return;
    f->snapshotAhead_ = std::make_shared<BitmapData>(640, fieldSnapshotHeight(), false, 0xFF000000);
    // So that the opening draws into pages the process already has.
    f->snapshotAhead_->touchPages();
  });
}

void StageMap::dropResultsAhead() {
  resultsAhead_.reset();
  snapshotAhead_.reset();
  Stage* st = ga ? ga->stage() : nullptr;
  if (!st) return;
  // These names must match the ones given to prepare in makeResultsAhead.
  st->drawAhead().drop("results");
  st->drawAhead().drop("results picture of the field");
}

void StageMap::EndToMenuGoToTitleFunc() {
  {
    // The batch spans the three writes and closes with this block, before the flush below.
    SoData::Batch one(ga->sodata.get());
    ga->gdata->sodataFunc_Status(1);
    ga->gdata->sodataFunc_MapCH(1);
    sodataFunc_MapMove(1);
  }
  ga->sodata->soBackUpFlush();
  endf();
  ga->gameover.reset();
  ga->title = make<Title>(ga);
  auto title = ga->title;
  Zenfall* main = ga->main;
  if (Services::device().languageCode() == "ja") {
    title->start(true);
    // Held weakly, so a callback that comes after the title has gone does nothing.
    std::weak_ptr<Title> t = title;
    if (main && main->ad2) {
      main->ad2->start([t] {
        if (auto tt = t.lock()) tt->adIco1On();
      });
    }
  } else {
    title->start();
    if (main) {
      main->admobOnInterstitial([main] {
        if (main->ad2) main->ad2->start();
      });
    }
  }
}

void StageMap::tyuInit() {
  // A set tyu1Color also marks the blink as running, so a second call neither restarts the count
  // nor adds the listener again.
  if (tyu1Color) return;
  tyu1Color = ColorTransform{};
  ColorTransform tint;
  tint.greenOffset = 80;
  tint.blueOffset = 140;
  tyu2Color = tint;
  tyuEEFi = 0;
  ga->addEventListener(Event::ENTER_FRAME, this, &StageMap::tyuEEF);
}

void StageMap::tyuColor(const ColorTransform& c) {
  if (menuButton) menuButton->setColorTransform(c);
  if (ga->stmapmenu) ga->stmapmenu->topBV0ColorSet(c);
}

void StageMap::tyuEEF(Event&) {
  if (!tyu1Color) return;
  tyuEEFi += 1;
  // Multiples of 40 are tested first because they are multiples of 20 too: frame 20 tints, 40
  // restores, 60 tints, 80 restores.
  if (tyuEEFi % 40 == 0) {
    tyuColor(*tyu1Color);
  } else if (tyuEEFi % 20 == 0) {
    tyuColor(*tyu2Color);
  }
}

void StageMap::tyuEnd() {
  if (!tyu1Color) return;
  ga->removeEventListener(Event::ENTER_FRAME, this, &StageMap::tyuEEF);
  // The plain colour goes back before it is reset, or a blink ended between frames 20 and 40 would
  // leave the button tinted.
  tyuColor(*tyu1Color);
  tyu1Color.reset();
  tyu2Color.reset();
}

}  // namespace zen
