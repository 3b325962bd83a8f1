#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zen::server {

// Any failure of the database; the request that met it is answered 503 and its transaction
// rolled back.
class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using DbValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

// One prepared statement. Values are only ever bound, never spliced into the SQL text.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as SQLite numbers them.
  Statement& bind(int index, const DbValue& value);
  // True while a row is available.
  bool step();
  void run();  // steps to the end
  // Ready to step again with new bindings.
  void reset();

  int64_t integer(int column) const;
  std::string text(int column) const;
  bool isNull(int column) const;
  int columnCount() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The server's database: one SQLite file in WAL mode. The connection is shared by the request
// threads, so every use happens under lock().
class Database {
 public:
  // Opens or creates the file; throws DbError when it cannot.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void exec(std::string_view sql);
  // Copies what the write-ahead log holds into the database file, without waiting on readers
  // or writers (what it cannot copy yet stays for the next time).
  void checkpoint();
  // Rows the last statement inserted, changed or deleted.
  int64_t changes() const;
  Statement prepare(std::string_view sql) { return Statement(db_.get(), sql); }
  // Every row of a query, each column as text (NULL as ""): for tools and tests.
  std::vector<std::vector<std::string>> rows(std::string_view sql, const std::vector<DbValue>& params = {});

  std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mutex_); }
  const std::string& path() const { return path_; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  std::string path_;
  std::unique_ptr<sqlite3, Closer> db_;
  std::mutex mutex_;
};

// BEGIN IMMEDIATE on construction (a plain BEGIN for a reader, which then reads one
// snapshot); rolled back on destruction unless committed, so a request that fails part-way
// leaves no row of it behind.
class Transaction {
 public:
  explicit Transaction(Database& db, bool write = true);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace zen::server
