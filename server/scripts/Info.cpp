/*
 * Keeps the operator's notices in one table and gives the newest to the game. addNotice,
 * listNotices and removeNotice serve the command line: each takes the database lock and creates
 * the table if needed, so they also work on a fresh file. infoScript only reads, and relies on its
 * route's schema having been run at start-up. What "newest" means rests on seq, which grows with
 * each insert.
 */
#include "scripts/Info.h"

#include "platform/base/Utf16.h"

namespace zen::server {
namespace {

// The limits count bytes, not characters: "はい" takes 6. noticeProblem spells the numbers out in
// its messages, so both have to change together.
constexpr size_t kIdMax = 32;
constexpr size_t kUrlMax = 2048;
constexpr size_t kContentMax = 4096;
constexpr size_t kLabelMax = 64;
constexpr size_t kRequestFieldMax = 64;
constexpr int64_t kTimesMax = 1000000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS notices ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " idtimes INTEGER NOT NULL,"
    " url TEXT NOT NULL,"
    " content TEXT NOT NULL,"
    " bl1 TEXT NOT NULL,"
    " bl2 TEXT NOT NULL)";

bool validId(const std::string& id) {
  if (id.empty() || id.size() > kIdMax) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

// Returns the first problem found, or nullopt when the notice may be stored. The scheme must be in
// lower case, and button labels may be empty.
std::optional<std::string> noticeProblem(const Notice& n) {
  if (!validId(n.id)) return "the id must be 1 to 32 letters, digits, '_' or '-'";
  if (n.idtimes < 0 || n.idtimes > kTimesMax) return "the count of showings must be 0 to 1000000";
  if (!(startsWith(n.url, "https://") || startsWith(n.url, "http://")) || n.url.size() > kUrlMax)
    return "the address must be an http:// or https:// address of at most 2048 bytes";
  if (n.content.empty() || n.content.size() > kContentMax) return "the message must be 1 to 4096 bytes";
  if (n.bl1.size() > kLabelMax || n.bl2.size() > kLabelMax) return "a button label is longer than 64 bytes";
  // The id is left out because validId has already limited it to ASCII.
  for (const std::string* s : {&n.url, &n.content, &n.bl1, &n.bl2})
    if (!isValidUtf8(*s)) return "a text is not valid UTF-8";
  return std::nullopt;
}

ScriptRoute infoScript() {
  // The false at the end marks the script as read-only, so it does not wait on writers; the
  // handler must therefore not write.
  return {"Info.php", kSchema, [](ScriptCall& call) {
            // The player's id, language and version are accepted within limits; every player
            // gets the same notice.
            for (const char* f : {"sid", "s_lan", "s_os", "s_varstr", "s_var"}) call.optionalText(f, kRequestFieldMax);
            auto st = call.db().prepare("SELECT id, idtimes, url, content, bl1, bl2 FROM notices ORDER BY seq DESC LIMIT 1");
            // With no notice stored, the reply holds InfoOn alone and none of the other fields.
            if (!st.step()) return UrlVariables{{"InfoOn", "0"}};
            return UrlVariables{{"InfoOn", "1"},
                                {"id", st.text(0)},
                                {"idtimes", std::to_string(st.integer(1))},
                                {"url", st.text(2)},
                                {"content", st.text(3)},
                                {"bl1", st.text(4)},
                                {"bl2", st.text(5)}};
          },
          false};
}

void addNotice(Database& db, const Notice& n) {
  if (auto why = noticeProblem(n)) throw BadInput(*why);
  auto lock = db.lock();
  db.exec(kSchema);
  Transaction tx(db);
  // Deleting and inserting, not updating, gives a replaced notice a new seq. With A at 1 and B at
  // 2, adding A again puts it at 3, and the game shows A. The transaction makes both steps take
  // effect together.
  db.prepare("DELETE FROM notices WHERE id = ?").bind(1, n.id).run();
  db.prepare("INSERT INTO notices (id, idtimes, url, content, bl1, bl2) VALUES (?, ?, ?, ?, ?, ?)")
      .bind(1, n.id)
      .bind(2, n.idtimes)
      .bind(3, n.url)
      .bind(4, n.content)
      .bind(5, n.bl1)
      .bind(6, n.bl2)
      .run();
  tx.commit();
}

std::vector<Notice> listNotices(Database& db) {
  auto lock = db.lock();
  db.exec(kSchema);
  std::vector<Notice> out;
  auto st = db.prepare("SELECT id, idtimes, url, content, bl1, bl2 FROM notices ORDER BY seq DESC");
  while (st.step()) out.push_back({st.text(0), st.integer(1), st.text(2), st.text(3), st.text(4), st.text(5)});
  return out;
}

bool removeNotice(Database& db, const std::string& id) {
  auto lock = db.lock();
  db.exec(kSchema);
  // The count is taken before the delete, under the same lock, to tell whether there was anything
  // to remove. rows returns text, hence the comparison with "0".
  auto before = db.rows("SELECT count(*) FROM notices WHERE id = ?", {id});
  db.prepare("DELETE FROM notices WHERE id = ?").bind(1, id).run();
  return !before.empty() && before[0][0] != "0";
}

}  // namespace zen::server
