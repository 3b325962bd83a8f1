#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Database.h"
#include "RankLists.h"
#include "RateLimiter.h"
#include "platform/net/UrlCodec.h"

namespace zen::server {

// Input a script refuses (a field missing, too long, not a number...). The request is answered
// 503 and nothing of it is written.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One request as a script sees it: the decoded form, the database (already locked, inside a
// transaction that commits when the script returns), who asked and when.
class ScriptCall {
 public:
  ScriptCall(const UrlVariables& form, Database& db, RateLimiter& limiter, RankLists& ranks, std::string address,
             int64_t nowMs)
      : form_(form), db_(db), limiter_(limiter), ranks_(ranks), address_(std::move(address)), nowMs_(nowMs) {}

  // A required text field of at most maxBytes bytes (UTF-8 was checked by the codec).
  std::string text(const std::string& name, size_t maxBytes) const;
  // The same, nullopt when the field is absent.
  std::optional<std::string> optionalText(const std::string& name, size_t maxBytes) const;
  // A required whole decimal number (optional sign, at most 19 digits).
  int64_t integer(const std::string& name) const;

  const UrlVariables& form() const { return form_; }
  Database& db() { return db_; }
  // The server's limiter for what a script counts itself (registrations per player).
  RateLimiter& limiter() { return limiter_; }
  // The leaderboard's lists as held in memory.
  RankLists& ranks() { return ranks_; }
  // Runs once the request's transaction has committed (not at all when it fails), before the
  // next writer starts: for what mirrors the database.
  void afterCommit(std::function<void()> f) { afterCommit_.push_back(std::move(f)); }
  std::vector<std::function<void()>>& committed() { return afterCommit_; }
  const std::string& address() const { return address_; }
  int64_t nowMs() const { return nowMs_; }
  // The request time as "YYYY-MM-DDTHH:MM:SSZ".
  std::string nowText() const;

 private:
  const UrlVariables& form_;
  Database& db_;
  RateLimiter& limiter_;
  RankLists& ranks_;
  std::vector<std::function<void()>> afterCommit_;
  std::string address_;
  int64_t nowMs_;
};

// One script under the fixed path: its file name, the tables it needs (run once at start-up,
// so it must be idempotent: CREATE TABLE IF NOT EXISTS) and its handler, which returns the
// reply's variables.
struct ScriptRoute {
  std::string name;
  std::string schema;
  std::function<UrlVariables(ScriptCall&)> handle;
  bool writes = true;  // false: the script only reads, and never waits on a writer
};

// Every script the server answers, in one list (ScriptRoutes.cpp).
const std::vector<ScriptRoute>& scriptRoutes();

}  // namespace zen::server
