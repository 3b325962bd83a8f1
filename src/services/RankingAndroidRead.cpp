/*
 * Fetches one board's lists page by page and hands them to the window that draws them. Opening
 * creates the window; RanReadStart then waits, posts a request for the selected list, and reports
 * back through the stored callback once the page has been added.
 */
#include "services/RankingAndroidRead.h"

#include "core/DelayFunc.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/Sys.h"
#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "services/RankingWin.h"
#include "toolkit/Select1Dialog.h"

namespace zen {

double RankingAndroidRead::requestTimeoutSeconds = 15;

RankingAndroidRead::RankingAndroidRead(Game* g, int32_t board) : ga(g), board_(board) {}

RankingAndroidRead::~RankingAndroidRead() = default;

std::string RankingAndroidRead::script(int32_t weekAll) const {
  return std::string(board_ == 0 ? "S1" : "S2") + (weekAll == 0 ? "ReadWeek.php" : "ReadAll.php");
}

// With needVariables false, a 2xx status is enough and the body may be anything.
bool RankingAndroidRead::failed(const HttpReply& reply, bool needVariables) {
  if (reply.outcome != HttpOutcome::Completed) return true;
  if (reply.status < 200 || reply.status >= 300) return true;
  return needVariables && !reply.variables;
}

void RankingAndroidRead::Android_Open(std::function<void()> endFunc) {
  // Created at the first opening and reused, so the window keeps its weekly or all-time selection.
  if (!win_) win_ = make<RankingWin>(ga, this);
  win_->start(&group(win_->getWeekAll()), std::move(endFunc));
}

void RankingAndroidRead::RanReadStart(int32_t deley, std::function<void(bool)> func) {
  func_ = std::move(func);
  std::weak_ptr<bool> alive = alive_;
  DelayFunc::start(deley, [this, alive] {
    if (alive.lock()) ReadDataStart();
  });
}

void RankingAndroidRead::ReadDataStart() {
  // One request at a time: a second would send the same startlimit and append the same rows twice.
  if (busy_) return;
  const int32_t weekAll = win_ ? win_->getWeekAll() : 0;
  RankingDataGroup* g = &group(weekAll);
  HttpRequest req;
  req.url = Sys::rankPHP() + script(weekAll);
  req.timeoutSeconds = requestTimeoutSeconds;
  // The rows already held are the offset of the next page: 50 rows held sends 50.
  req.fields.append("startlimit", std::to_string(g->getTimes()));
  req.fields.append("sid", formatNumber(ga->gamesavedata->playerid));
  busy_ = true;
  std::weak_ptr<bool> alive = alive_;
  // The list is captured with the request, so the page lands in the list it was asked for even if
  // the selection changes meanwhile.
  Services::http().post(req, [this, alive, g](const HttpReply& reply) {
    if (!alive.lock()) return;
    busy_ = false;
    // Moved out and cleared before it runs, so the callback may start another request without its
    // new func_ being wiped.
    auto done = std::move(func_);
    func_ = nullptr;
    if (failed(reply, true)) {
      Trace::line("ranking: page request failed " + reply.errorText);
      if (done) done(true);
      ga->addChild(make<Select1Dialog>(L::Str("エラーが発生しました。", "Error")));
      return;
    }
    g->addPage(*reply.variables, ga->gamesavedata->playername.value_or(""));
    if (done) done(false);
  });
}

void RankingAndroidRead::deleteData() {
  week.dataDelete();
  all.dataDelete();
}

}  // namespace zen
