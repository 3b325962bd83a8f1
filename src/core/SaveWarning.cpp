/*
 * Reads the save data's failed-write flag and, when it is set, traces the failure and adds a
 * dialog in the current language to the game. It keeps no record of having done so: each call
 * while the flag is set adds another dialog.
 */
#include "core/SaveWarning.h"

#include "core/Game.h"
#include "core/L.h"
#include "core/SoData.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "platform/store/DataDir.h"
#include "toolkit/Select1Dialog.h"

namespace zen {

bool SaveWarning::showIfNeeded(Game& ga) {
  if (!ga.sodata || !ga.sodata->writeFailed) return false;
  const std::string dir = DataDir::chosenPath();
  // An empty path adds nothing; otherwise the folder follows on its own line in all seven texts.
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
      nullptr, L::Str("はい", "OK")));
  return true;
}

}  // namespace zen
