/*
 * Wraps SQLite's C interface so that handles are released by destructors and most failures arrive
 * as DbError. A Database opens and sets up the connection, hands out Statements that are bound,
 * stepped and read column by column, and a Transaction brackets several of them. The methods take
 * no lock themselves; the caller holds it for as long as the work lasts.
 */
#include "Database.h"

#include <sqlite3.h>

namespace zen::server {
namespace {
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}
}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the handle is released here.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    fail(db, "prepare");
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, const DbValue& value) {
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::nullptr_t>(value))
    rc = sqlite3_bind_null(stmt_, index);
  else if (auto* i = std::get_if<int64_t>(&value))
    rc = sqlite3_bind_int64(stmt_, index, *i);
  else if (auto* d = std::get_if<double>(&value))
    rc = sqlite3_bind_double(stmt_, index, *d);
  else {
    const auto& s = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away before the step.
    rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (rc != SQLITE_OK) fail(db_, "bind");
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, "step");
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::text(int column) const {
  // The text is fetched before its size, because the fetch may convert the value and so change the
  // byte count.
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int Statement::columnCount() const { return sqlite3_data_count(stmt_); }

void Database::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Database::Database(const std::string& path) : path_(path) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  // Ownership comes before the check: SQLite usually returns a handle even when opening fails, and
  // it must still be closed.
  db_.reset(raw);
  if (rc != SQLITE_OK) fail(raw, "open " + path);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // WAL lets the operator's tools read while requests write.
  Statement wal(raw, "PRAGMA journal_mode=WAL");
  if (!wal.step() || wal.text(0) != "wal") throw DbError("cannot switch " + path + " to WAL");
  exec("PRAGMA synchronous=NORMAL");
}

Database::~Database() = default;

void Database::exec(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  std::string s(sql);
  char* err = nullptr;
  if (sqlite3_exec(db_.get(), s.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "exec";
    sqlite3_free(err);
    throw DbError(msg);
  }
}

void Database::checkpoint() {
  sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

int64_t Database::changes() const { return sqlite3_changes64(db_.get()); }

std::vector<std::vector<std::string>> Database::rows(std::string_view sql, const std::vector<DbValue>& params) {
  Statement st = prepare(sql);
  for (size_t i = 0; i < params.size(); ++i) st.bind(static_cast<int>(i + 1), params[i]);
  std::vector<std::vector<std::string>> out;
  while (st.step()) {
    std::vector<std::string> row;
    int n = st.columnCount();
    for (int c = 0; c < n; ++c) row.push_back(st.text(c));
    out.push_back(std::move(row));
  }
  return out;
}

// IMMEDIATE takes the write lock at the start, so a writer waits here and not half-way through its
// work.
Transaction::Transaction(Database& db, bool write) : db_(db) { db_.exec(write ? "BEGIN IMMEDIATE" : "BEGIN"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.exec("ROLLBACK");
  } catch (const DbError&) {
    // The connection already rolled back (SQLite does so on some errors).
  }
}

void Transaction::commit() {
  // If COMMIT throws, open_ stays true and the destructor rolls back.
  db_.exec("COMMIT");
  open_ = false;
}

}  // namespace zen::server
