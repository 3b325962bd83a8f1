/*
 * Asks the game server for a notice and, if the reply carries one that is due, shows it in a
 * two-button dialog. A frame listener advances the counter that gates readStart; a request that
 * passes the gate resets it, and the reply arrives later in a callback. The reply's id selects a
 * counter in the save, which decides whether the notice still shows.
 */
#include "services/NetInfo.h"

#include <algorithm>
#include <cctype>

#include "core/Const.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SoData.h"
#include "core/Sys.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingDataGroup.h"
#include "toolkit/Select2YNDialog.h"

namespace zen {

NetInfo::NetInfo(Game* g) : ga(g) {
  if (ga) ga->addEventListener(Event::ENTER_FRAME, this, &NetInfo::EEF);
}

NetInfo::~NetInfo() {
  if (ga) ga->removeEventListener(Event::ENTER_FRAME, this, &NetInfo::EEF);
}

void NetInfo::EEF(Event&) {
  // The cap keeps a long-running process from overflowing the counter.
  if (count_ < 1000000000) ++count_;
}

bool NetInfo::validId(const std::string& id) {
  if (id.empty() || id.size() > 32) return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

bool NetInfo::webAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

void NetInfo::readStart() {
  if (count_ <= Interval) return;
  // Reset when asking, not when answered, so a failed request also uses up the interval.
  count_ = 0;
  HttpRequest req;
  req.url = Sys::rankPHP() + "Info.php";
  req.fields.append("sid", formatNumber(ga->gamesavedata->playerid));
  req.fields.append("s_lan", Services::device().languageCode());
  req.fields.append("s_os", std::to_string((ga->main ? ga->main->iOSAndroid : 1) + 1));
  req.fields.append("s_varstr", Const::getAppVar());
  req.fields.append("s_var", std::to_string(Const::getAppVarInt()));
  std::weak_ptr<bool> alive = alive_;
  Services::http().post(req, [this, alive](const HttpReply& r) {
    // The callback holds a raw this; the weak pointer expires with the object, so a late reply is
    // dropped instead of reaching a destroyed NetInfo.
    if (alive.lock()) reply(r);
  });
}

void NetInfo::reply(const HttpReply& r) {
  // Failures end quietly; the next request waits its full interval.
  if (RankingAndroidRead::failed(r, true)) return;
  const UrlVariables& v = *r.variables;
  if (v.get("InfoOn") != std::optional<std::string>("1")) return;
  // The id becomes part of a save key: only plain ids are counted and shown.
  const std::string id = v.get("id").value_or("");
  if (!validId(id)) return;
  auto& so = *ga->sodata->so;
  const std::string key = "NetInfo" + id;
  const std::optional<int32_t> before = so.getInt(key);
  // The first reception stores 0, not 1. With idtimes 3, receptions one to three give 0, 1 and 2
  // and show the notice; the fourth gives 3 and does not. A missing idtimes reads as 0, so nothing
  // shows.
  const int32_t times = before ? (*before < 1000000000 ? *before + 1 : *before) : 0;
  so.set(key, times);
  if (times < RankingDataGroup::readInt(v.get("idtimes"))) {
    const std::string url = v.get("url").value_or("");
    Select2YNDialog::Func open;
    if (webAddress(url)) open = [url] { Services::urlOpener().open(url, true); };
    else open = [] {};
    ga->addChild(make<Select2YNDialog>(v.get("content").value_or(""), open, nullptr, v.get("bl1").value_or("はい"),
                                       v.get("bl2").value_or("いいえ")));
  }
  // Saved even when no dialog was shown, because the count changed.
  ga->sodata->flush();
}

}  // namespace zen
