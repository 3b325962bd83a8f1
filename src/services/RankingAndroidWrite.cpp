/*
 * Takes a score through name entry, a short covered wait, the post and a closing message. The
 * score, check and board wait in members between these steps, since each step resumes from a
 * dialog, timer or network callback. A score of -1 means that nothing is pending. The callbacks
 * test alive_ before they touch the object.
 */
#include "services/RankingAndroidWrite.h"

#include "core/Const.h"
#include "core/DelayFunc.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SoData.h"
#include "core/Sys.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingConsistency.h"
#include "services/RankingName.h"
#include "services/RankingRegistration.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

RankingAndroidWrite::RankingAndroidWrite(Game* g) : ga(g), cover_(make<Sprite>()) {
  cover_->graphics().beginFill(0x000000, 0.5);
  cover_->graphics().drawRect(0, 0, Const::AppW, Const::AppH());
  cover_->graphics().endFill();
  cover_->addChild(Tool_Text::TFCENTERGet(0, 320, Const::AppW, 1, 64, 0xFFFFFF, "Loading..."));
  cover_->setMouseChildren(false);
}

RankingAndroidWrite::~RankingAndroidWrite() = default;

void RankingAndroidWrite::Android_AddScore(double score, int32_t check) {
  score_ = score;
  check_ = check;
  // Fixed now, so a later change of hardmode cannot send the score to the other board.
  board_ = ga->gdata->hardmode == 0 ? 0 : 1;
  nameEntry();
}

void RankingAndroidWrite::nameEntry() {
  const std::string stored = ga->gamesavedata->playername.value_or("");
  const std::string fill = stored.empty() ? L::Str("名無し", "nameless") : stored;
  std::weak_ptr<bool> alive = alive_;
  ga->addChild(make<SelectInputDialog>(
      [this, alive](const std::string& typed) {
        if (alive.lock()) nameDone(typed);
      },
      L::Str("ランキングで使う名前を入力してください\n※何度でも変更できます", "Name setting"),
      int32_t(RankingName::EntryLimit), fill));
}

// The name is saved before anything else is decided, even when it is empty. Typing "#%" strips to
// "", which is stored, and the entry opens again filled with the default name.
void RankingAndroidWrite::nameDone(const std::string& typed) {
  const std::string name = RankingName::stripEntry(typed);
  ga->gamesavedata->playername = name;
  ga->gamesavedata->sodataNameHozon();
  if (name.empty()) {
    nameEntry();
    return;
  }
  // With no score pending, the dialog only changes the name.
  if (score_ == -1) return;
  ga->addChild(cover_);
  std::weak_ptr<bool> alive = alive_;
  DelayFunc::start(SendDelay, [this, alive] {
    if (alive.lock()) send();
  });
}

// Gathers the facts and posts them. The save and the run are read here, after the wait, not when
// the score was handed over, so both must still describe the registered run at this point.
void RankingAndroidWrite::send() {
  const auto& rec = *ga->gamesavedata;
  const auto& so = *ga->sodata->so;
  RankingRegistration::Facts f;
  f.score = score_;
  f.check = check_;
  f.os = (ga->main ? ga->main->iOSAndroid : 1) + 1;
  f.lan = Services::device().languageCode();
  f.appVar = Const::getAppVar();
  f.mvar = so.getString("mvar").value_or("");
  f.fvar = so.getString("fvar").value_or("");
  f.sumplaysum = RankingConsistency::sumplaysum(rec.gameovercountV);
  HttpRequest req;
  req.url = Sys::rankPHP() + (board_ == 0 ? "S1Write.php" : "S2Write.php");
  req.timeoutSeconds = RankingAndroidRead::requestTimeoutSeconds;
  req.fields = RankingRegistration::fields(rec, *ga->gdata, f);
  // Cleared only after the fields have been built from them; from here a name entry no longer
  // sends this score.
  score_ = -1;
  check_ = -1;
  std::weak_ptr<bool> alive = alive_;
  Services::http().post(req, [this, alive](const HttpReply& reply) {
    if (!alive.lock()) return;
    // Only the outcome and status count here; the body need not read as variables.
    const bool ok = !RankingAndroidRead::failed(reply, false);
    if (!ok) Trace::line("ranking: registration failed " + reply.errorText);
    finish(ok);
  });
}

void RankingAndroidWrite::finish(bool ok) {
  // The cover marks a registration in progress; without it there is no outcome to announce.
  if (!coverShown()) return;
  if (auto* p = cover_->parent()) p->removeChild(cover_);
  ga->addChild(make<Select1Dialog>(ok ? L::Str("ランキングに登録しました。", "Complete")
                                      : L::Str("通信エラーによりランキングに\n登録できませんでした。", "Error...")));
}

}  // namespace zen
