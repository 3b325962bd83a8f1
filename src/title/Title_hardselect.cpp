// The difficulty select and the hard plays' recovery clock.
#include "core/Const.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "title/HardPlays.h"
#include "title/Title.h"
#include "title/Title_texts.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

std::shared_ptr<Sprite> band(double y, double h, uint32_t color, double alpha) {
  auto s = make<Sprite>();
  s->setMouseEnabled(false);
  s->graphics().beginFill(color, alpha);
  s->graphics().drawRect(0, y, 640, h);
  s->graphics().endFill();
  return s;
}

}  // namespace

// Puts an object on ga and notes it for end_hardselect, which removes whatever is in the list. The
// add comes first because the move leaves o empty.
void Title::hardAdd(std::shared_ptr<DisplayObject> o) {
  ga->addChild(o);
  hardSelectAddObjA.push_back(std::move(o));
}

// Builds the difficulty select over ga and keeps the hero number, since the run starts only in a
// later press. With dy at 0, the normal band covers 90 to 250 and the hard panel 256 to 716.
void Title::start_hardselect(int32_t heronum) {
  theronum = heronum;
  const int32_t dy = Const::PGamenH() / 2;
  const int32_t font = L::FontNum();
  const double bandY = 90 + dy, panelY = bandY + 160 + 6;

  auto dim = band(0, Const::AppH(), 0x000000, 0.7);
  dim->graphics().beginFill(0xFFFFFF, 0.2);
  dim->graphics().drawRect(0, bandY, 640, 160);
  dim->graphics().drawRect(0, panelY, 640, 460);
  dim->graphics().endFill();
  // Reuses the member that held the character select's veil, which end_pleyesrelect has released
  // by now.
  pleyerselectback = dim;
  hardAdd(dim);

  nomarumodeButton =
      make<BlButton>(100, int32_t(bandY) + 35, 440, 90,
                     Tool_Text::TFBlGet(44, L::Str("ノーマル", "Normal", "普通", "普通", "일반", "Normal", "Normal")));
  hardmodeButton =
      make<BlButton>(100, int32_t(panelY) + 16, 440, 90,
                     Tool_Text::TFBlGet(44, L::Str("ハード", "Hard", "困難", "困难", "하드", "Difícil", "Sulit")));
  hardAdd(nomarumodeButton);
  hardAdd(hardmodeButton);

  hardnokoriSenyouTF = Tool_Text::TFCENTERGet(0, int32_t(panelY) + 112, 640, font, 22, 0xFFFFFF, "");
  timeSenyouTF = Tool_Text::TFCENTERGet(0, int32_t(panelY) + 142, 640, font, 18, 0xFFFFFF, "");
  hardAdd(hardnokoriSenyouTF);
  hardAdd(timeSenyouTF);
  hardSelectOpen_ = true;
  // Has to follow the creation of the hard button and both text fields: it writes the counts into
  // them and sets whether the button can be pressed.
  hardNokoriTimeUpdate();

  hardAdd(Tool_Text::TFLEFTGet(20, 16 + dy, font, 32, 0xFFFFFF,
                               L::Str("難易度選択", "Select Difficulty", "選擇難易度", "选择难度", "난이도 선택",
                                      "Grado de dificultad", "Pilih tingkat kesulitan")));
  hardAdd(Tool_Text::TFLEFTGet(40, int32_t(panelY) + 180, font, 19, 0xFFFFFF, TitleTexts::hardChanges(), 2));
  hardAdd(Tool_Text::TFLEFTGet(40, int32_t(panelY) + 330, font, 14, 0xE0E0E0, TitleTexts::newStagesNote()));
  hardAdd(Tool_Text::TFLEFTGet(40, int32_t(panelY) + 370, font, 14, 0xE0E0E0, TitleTexts::comingSoonItems()));

  if (!HardPlays::unlocked(ga->gamesavedata->Highlv)) {
    // The grey band laid over the panel takes no mouse events, so it cannot hold back a press; the
    // button has to be switched off itself.
    hardmodeButton->setMouseEnabled(false);
    hardAdd(band(panelY, 460, 0x333333, 0.5));
    struct Lock {
      std::string text;
      int32_t x, y, size, fontsyu;
      double rotation;
      int32_t shift;
    };
    const Lock locks[] = {
        {L::Str("ハード解放条件", "Requirements to unlock Hard mode", "困難模式開放條件", "困难模式开启条件",
                "하드모드 개방 조건", "Condiciones para liberación del modo difícil", "Syarat membuka mode sulit"),
         60, int32_t(panelY) + 120, 28, font, -2, 2},
        {L::Str("   100000LV 突破！", "   Cleared level 100000!", "   100000LV突破!", "   突破 100000LV!",
                "   100000LV 돌파!", "   ¡Pasar de 100000 LV!", "   Melebihi 100000LV!"),
         60, int32_t(panelY) + 162, 28, font, -2, 2},
        {L::Str("LOCKED", "LOCKED", "LOCKED", "已上锁", "잠김", "BLOQUEADO", "LOCKED"), 70, int32_t(panelY) + 250, 96,
         L::LNum == 4 ? 5 : 4, -9, 4},
    };
    // Each line is drawn twice, the black copy first so that it lies beneath. The gold one is
    // moved up and left by the shift: LOCKED has its shadow at x 70 and its gold text at 66. Both
    // turn by the same angle.
    for (const auto& l : locks) {
      auto shadow = Tool_Text::TFLEFTGet(l.x, l.y, l.fontsyu, l.size, 0x000000, l.text);
      auto gold = Tool_Text::TFLEFTGet(l.x - l.shift, l.y - l.shift, l.fontsyu, l.size, 0xFFBB55, l.text);
      for (auto* t : {&shadow, &gold}) {
        (*t)->setRotation(l.rotation);
        hardAdd(*t);
      }
    }
  }

  // Added directly and not through hardAdd, so end_hardselect removes it by a line of its own.
  ga->addChild(backButton);
  ga->addEventListener(MouseEvent::MOUSE_UP, this, &Title::hardselectMMU);
  screen_ = Screen::HardSelect;
}

// Takes the screen down and drops its members. The resets matter to hardNokoriTimeUpdate, which
// skips the texts and the button once they are null.
void Title::end_hardselect() {
  ga->removeChild(backButton);
  for (auto& o : hardSelectAddObjA) ga->removeChild(o);
  hardSelectAddObjA.clear();
  ga->removeEventListener(MouseEvent::MOUSE_UP, this, &Title::hardselectMMU);
  hardSelectOpen_ = false;
  nomarumodeButton.reset();
  hardmodeButton.reset();
  hardnokoriSenyouTF.reset();
  timeSenyouTF.reset();
  pleyerselectback.reset();
}

// Back rebuilds the character select from the start, as its pieces were released on leaving. The
// two modes end the title and this screen before the run starts; theronum is a plain number and
// outlasts both.
void Title::hardselectMMU(MouseEvent& e) {
  if (e.target() == backButton.get()) {
    ga->sebgm->okstart();
    end_hardselect();
    start_pleyesrelect();
  } else if (e.target() == nomarumodeButton.get()) {
    end();
    end_hardselect();
    gamestart_new(theronum, 0);
  } else if (e.target() == hardmodeButton.get()) {
    // Brings the plays up to date first, so one that has come back since the last update counts
    // for this press. If hard is still not playable, the return leaves the screen open and the
    // title running.
    hardNokoriTimeUpdate();
    const HardPlays p{ga->gamesavedata->hardlefttimes, ga->gamesavedata->hardtime};
    if (!HardPlays::playable(p, ga->gamesavedata->Highlv)) return;
    end();
    end_hardselect();
    gamestart_new(theronum, 1);
  }
}

// Applies the recovery up to now, writes the result back to the record, then refreshes whichever
// widgets exist. The record is updated even while the screen is closed. One reading of the clock
// serves both the recovery and the countdown, so the two agree.
void Title::hardNokoriTimeUpdate() {
  auto& rec = *ga->gamesavedata;
  const double now = Clock::nowMs();
  const HardPlays p = HardPlays::recover({rec.hardlefttimes, rec.hardtime}, now);
  // Despite its name, hardlefttimes is read and written as the inUse value of HardPlays, not as a
  // count of plays left.
  rec.hardlefttimes = p.inUse;
  rec.hardtime = p.mark;
  const bool open = HardPlays::unlocked(rec.Highlv);
  if (hardnokoriSenyouTF && timeSenyouTF) {
    if (open) {
      hardnokoriSenyouTF->setText(L::Str("残りプレイ回数", "Remaining Lives", "剩餘遊玩次數", "剩余游戏次数",
                                         "남은 플레이 횟수", "Número restante de juegos", "Sisa kali permainan") +
                                  " " + HardPlays::playsText(p));
      timeSenyouTF->setText(L::Str("プレイ回数回復残り時間", "Remaining Time for New Life", "回復遊玩次數所需時間",
                                   "游戏次数恢复剩余时间", "플레이 횟수 회복까지",
                                   "Tiempo restante para la recuperación de número de juegos",
                                   "Sisa waktu pemulihan kali permainan") +
                            " " + HardPlays::countdownText(HardPlays::secondsLeft(p, now)));
    } else {
      // While hard mode is locked both lines stay blank, leaving their place to the unlock
      // conditions.
      hardnokoriSenyouTF->setText("");
      timeSenyouTF->setText("");
    }
  }
  if (hardmodeButton) {
    const bool playable = HardPlays::playable(p, rec.Highlv);
    // The faded look and the refusal of presses follow the same test, so a dim button never takes
    // a press.
    hardmodeButton->setAlpha(playable ? 1 : 0.3);
    hardmodeButton->setMouseEnabled(playable);
  }
}

}  // namespace zen
