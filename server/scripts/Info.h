#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Script.h"

namespace zen::server {

// A notice the operator puts up for the players. The client shows a notice id at its first
// `idtimes` receptions; the id becomes part of a save key on the player's device.
struct Notice {
  std::string id;
  int64_t idtimes = 1;
  std::string url;
  std::string content;
  std::string bl1;
  std::string bl2;
};

// Answers with the notice put up last, or InfoOn=0 when there is none.
ScriptRoute infoScript();

// nullopt when the notice may be stored, else why not: an id of 1 to 32 of [A-Za-z0-9_-], a
// reception count of 0 to 1000000, an http(s) address, texts of valid UTF-8 within their limits.
std::optional<std::string> noticeProblem(const Notice& n);

// The operator's side. add() replaces a notice of the same id and makes it the one answered;
// throws BadInput for a notice that noticeProblem refuses.
void addNotice(Database& db, const Notice& n);
std::vector<Notice> listNotices(Database& db);  // newest first
bool removeNotice(Database& db, const std::string& id);

}  // namespace zen::server
