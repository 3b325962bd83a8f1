/*
 * Turns the save store's failure flags into one-button dialogs and trace lines. After loading,
 * showIfNeeded reports a lost save and a failed write together; during play, tellDuringPlay runs
 * each frame and waits for a calm moment. Both paths share tellCannotSave and the store's
 * failureTold flag, which keeps one streak of failed writes from being told twice.
 */
#include "core/SaveWarning.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "core/Game.h"
#include "core/L.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/store/DataDir.h"
#include "title/Title.h"
#include "toolkit/ModalDialog.h"
#include "toolkit/Select1Dialog.h"

namespace zen {

namespace {

void tellSaveLost(Game& ga, const SoData& so) {
  std::string where = "\n" + DataDir::chosenPath();
  // The folder already stands on the line above, so only file names follow: folder /d with
  // /d/a.bad set aside reads "/d", then "a.bad".
  for (const auto& p : so.setAside) where += "\n" + std::filesystem::path(p).filename().string();
  Trace::line("save: both copies of the save were damaged; a new save begins" + where);
  ga.addChild(make<Select1Dialog>(
      L::Str("セーブデータが壊れていたため、読み込めませんでした。新しいセーブデータで始めます。壊れたファイルは次の場所に残してあります。" +
                 where,
             "The saved data was damaged and could not be read. A new save begins. The damaged files are kept in:" +
                 where,
             "存檔資料已損壞，無法讀取。將以新的存檔開始。損壞的檔案保留在：" + where,
             "存档数据已损坏，无法读取。将以新的存档开始。损坏的文件保留在：" + where,
             "저장 데이터가 손상되어 읽을 수 없습니다. 새 저장 데이터로 시작합니다. 손상된 파일은 다음 위치에 보관되어 있습니다:" +
                 where,
             "Los datos guardados estaban dañados y no se pudieron leer. Empieza una partida nueva. Los archivos "
             "dañados se conservan en:" +
                 where,
             "Data simpanan rusak dan tidak dapat dibaca. Permainan dimulai dengan data simpanan baru. File yang "
             "rusak disimpan di:" +
                 where),
      nullptr, L::Str("はい", "OK")));
}

// `closed` runs when the dialog is dismissed; the title passes null because nothing there was
// halted.
void tellCannotSave(Game& ga, std::function<void()> closed) {
  const std::string dir = DataDir::chosenPath();
  const std::string where = dir.empty() ? "" : "\n(" + dir + ")";
  Trace::line("save: the save cannot be written" + where);
  ga.addChild(make<Select1Dialog>(
      L::Str("セーブデータを保存できません。このまま遊ぶと、終了したときにプレイ内容が失われます。" + where,
             "The game cannot be saved. If you play on, your progress is lost when you quit." + where,
             "無法儲存遊戲。若繼續遊玩，結束時進度將會遺失。" + where,
             "无法保存游戏。若继续游玩，退出时进度将会丢失。" + where,
             "게임을 저장할 수 없습니다. 계속 플레이하면 종료할 때 진행 내용이 사라집니다." + where,
             "No se puede guardar la partida. Si sigues jugando, perderás tu progreso al salir." + where,
             "Permainan tidak dapat disimpan. Jika terus bermain, kemajuan akan hilang saat keluar." + where),
      std::move(closed), L::Str("はい", "OK")));
}

// A title or field that is held but has no parent is off the display list and doesn't count.
SaveWarning::Moment momentOf(const Game& ga) {
  if (ga.title && ga.title->parent() && !ga.title->ended() && ga.title->screen() == Title::Screen::Top)
    return SaveWarning::Moment::TitleTop;
  // The field walks exactly while its frame listener runs and the menu is not over it; a
  // battle, the results and every load take the listener away.
  const auto& f = ga.stagemap;
  if (f && f->parent() && !f->loading() && f->hasListener(Event::ENTER_FRAME, f.get(), &StageMap::MapEEF) &&
      !(ga.stmapmenu && ga.stmapmenu->parent()))
    return SaveWarning::Moment::FieldWalking;
  return SaveWarning::Moment::Elsewhere;
}

// Searches depth first through the whole tree below c, without testing c itself. A closed dialog
// that is still attached doesn't count, but its children are still searched.
bool dialogOpen(const DisplayObjectContainer& c) {
  for (const auto& ch : c.children()) {
    if (auto* d = dynamic_cast<const ModalDialog*>(ch.get()); d && !d->closed()) return true;
    if (auto* k = dynamic_cast<const DisplayObjectContainer*>(ch.get()); k && dialogOpen(*k)) return true;
  }
  return false;
}

}  // namespace

bool SaveWarning::showIfNeeded(Game& ga) {
  if (!ga.sodata) return false;
  if (ga.sodata->saveLost) tellSaveLost(ga, *ga.sodata);
  // With a lost save alone, failureTold stays untouched, so a write that fails later is still
  // told.
  if (!ga.sodata->writeFailed) return ga.sodata->saveLost;
  ga.sodata->failureTold = true;
  tellCannotSave(ga, nullptr);
  return true;
}

// Depends on its arguments alone: a failed, untold write on the title top with a finger down gives
// false, and the same call after the lift gives true.
bool SaveWarning::tellNow(bool writeFailed, bool toldThisStreak, Moment where, bool dialogOpen, bool fingerDown) {
  return writeFailed && !toldThisStreak && where != Moment::Elsewhere && !dialogOpen && !fingerDown;
}

void SaveWarning::tellDuringPlay(Game& ga) {
  SoData* so = ga.sodata.get();
  // Nearly every frame: nothing untold, and the scene need not be looked at.
  if (!so || !so->writeFailed || so->failureTold) return;
  const Moment where = momentOf(ga);
  // Without a stage, the search covers only what hangs below the game object.
  const Stage* st = ga.stage();
  if (!tellNow(so->writeFailed, so->failureTold, where, st ? dialogOpen(*st) : dialogOpen(ga), ga.mousedown)) return;
  // Marked before the dialog is added, so the next frame stops at the early return above.
  so->failureTold = true;
  if (where != Moment::FieldWalking) {
    tellCannotSave(ga, nullptr);
    return;
  }
  // The hero stands while the dialog is up, and walks on when it is closed, as under the
  // field's own dialogs.
  ga.stagemap->tempstopf();
  // Held weakly, so the dialog's callback doesn't keep the field alive; if the field is gone by
  // the time it closes, nothing is restarted.
  std::weak_ptr<StageMap> field = ga.stagemap;
  tellCannotSave(ga, [field] {
    if (auto f = field.lock()) f->MapEEFStart();
  });
}

}  // namespace zen
