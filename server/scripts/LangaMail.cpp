/*
 * Stores each posted subject and message as a row of its own, with the call's time and address,
 * and answers ok=1. Both fields are read with their byte limits before the insert is prepared.
 */
#include "scripts/LangaMail.h"

namespace zen::server {

ScriptRoute langaMailScript() {
  return {"langaMail.php",
          "CREATE TABLE IF NOT EXISTS corrections ("
          " id INTEGER PRIMARY KEY,"
          " subject TEXT NOT NULL,"
          " message TEXT NOT NULL,"
          " received_at TEXT NOT NULL,"
          " address TEXT NOT NULL)",
          [](ScriptCall& call) {
            std::string subject = call.text("subject", kCorrectionSubjectMax);
            std::string message = call.text("message", kCorrectionMessageMax);
            // The id is not bound: SQLite numbers an INTEGER PRIMARY KEY itself when the insert
            // omits it.
            call.db()
                .prepare("INSERT INTO corrections (subject, message, received_at, address) VALUES (?, ?, ?, ?)")
                .bind(1, subject)
                .bind(2, message)
                .bind(3, call.nowText())
                .bind(4, call.address())
                .run();
            return UrlVariables{{"ok", "1"}};
          }};
}

}  // namespace zen::server
