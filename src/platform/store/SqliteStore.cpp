#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/base/Random.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

// Marks a database as one of our stores, so a foreign or older file is never misread.
constexpr int32_t kApplicationId = 0x5A454E46;  // "ZENF"
// 2 adds the digest of the record; files of version 1 (no digest) are still read.
constexpr int32_t kSchemaVersion = 2;
constexpr int32_t kSchemaWithoutDigest = 1;
constexpr int kBusyTimeoutMs = 250;
// SQLite's own default: the log is copied back once it holds about 4 MB.
constexpr int kCheckpointFrames = 1000;

enum Kind : int { kInt = 1, kDouble = 2, kBool = 3, kText = 4, kDate = 5, kIntVector = 6 };

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Stmt prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return nullptr;
  }
  return Stmt(s);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// SQLite turns a NaN REAL into NULL, so doubles travel as their bit pattern: NaN, infinities
// and -0 come back exactly.
int64_t bitsOf(double d) {
  int64_t i;
  std::memcpy(&i, &d, sizeof i);
  return i;
}
double doubleOf(int64_t i) {
  double d;
  std::memcpy(&d, &i, sizeof d);
  return d;
}

// Equal to the last bit: -0 is not 0, and a NaN is the NaN it was.
bool sameValue(const StoreValue& a, const StoreValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* d = std::get_if<double>(&a)) return bitsOf(*d) == bitsOf(std::get<double>(b));
  if (const auto* t = std::get_if<StoreDate>(&a)) return bitsOf(t->ms) == bitsOf(std::get<StoreDate>(b).ms);
  return a == b;
}

// Binds key and value to the five columns of an entries row (key, kind, i, t, b).
void bindRow(sqlite3_stmt* s, const std::string& key, const StoreValue& value, std::vector<unsigned char>& blob) {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) {
          sqlite3_bind_int(s, 2, kInt);
          sqlite3_bind_int64(s, 3, v);
        } else if constexpr (std::is_same_v<T, double>) {
          sqlite3_bind_int(s, 2, kDouble);
          sqlite3_bind_int64(s, 3, bitsOf(v));
        } else if constexpr (std::is_same_v<T, bool>) {
          sqlite3_bind_int(s, 2, kBool);
          sqlite3_bind_int64(s, 3, v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::string>) {
          sqlite3_bind_int(s, 2, kText);
          sqlite3_bind_text(s, 4, v.data(), int(v.size()), SQLITE_TRANSIENT);
        } else if constexpr (std::is_same_v<T, StoreDate>) {
          sqlite3_bind_int(s, 2, kDate);
          sqlite3_bind_int64(s, 3, bitsOf(v.ms));
        } else {
          sqlite3_bind_int(s, 2, kIntVector);
          blob.resize(v.size() * 4);
          for (size_t j = 0; j < v.size(); ++j) {
            uint32_t u = uint32_t(v[j]);
            blob[4 * j] = u & 0xFF;
            blob[4 * j + 1] = (u >> 8) & 0xFF;
            blob[4 * j + 2] = (u >> 16) & 0xFF;
            blob[4 * j + 3] = (u >> 24) & 0xFF;
          }
          // An empty vector is a zero-length blob, not NULL.
          sqlite3_bind_blob(s, 5, blob.empty() ? "" : static_cast<const void*>(blob.data()), int(blob.size()),
                            SQLITE_TRANSIENT);
        }
      },
      value);
}

std::string timestampSuffix() {
  std::time_t t = static_cast<std::time_t>(Clock::nowMs() / 1000.0);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// One row of the entries table back into a value; nullopt for a row this version cannot have
// written (the file is then treated as damaged rather than half read).
std::optional<StoreValue> decodeRow(sqlite3_stmt* s) {
  int kind = sqlite3_column_int(s, 1);
  int64_t i = sqlite3_column_int64(s, 2);
  bool iNull = sqlite3_column_type(s, 2) == SQLITE_NULL;
  switch (kind) {
    case kInt:
      if (iNull || i < INT32_MIN || i > INT32_MAX) return std::nullopt;
      return StoreValue(int32_t(i));
    case kDouble:
      if (iNull) return std::nullopt;
      return StoreValue(doubleOf(i));
    case kBool:
      if (iNull || (i != 0 && i != 1)) return std::nullopt;
      return StoreValue(i == 1);
    case kDate:
      if (iNull) return std::nullopt;
      return StoreValue(StoreDate{doubleOf(i)});
    case kText: {
      if (sqlite3_column_type(s, 3) != SQLITE_TEXT) return std::nullopt;
      const unsigned char* t = sqlite3_column_text(s, 3);
      return StoreValue(std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, 3))));
    }
    case kIntVector: {
      int type = sqlite3_column_type(s, 4);
      const unsigned char* p = static_cast<const unsigned char*>(sqlite3_column_blob(s, 4));
      int n = sqlite3_column_bytes(s, 4);
      if (type != SQLITE_BLOB || n % 4 != 0) return std::nullopt;
      std::vector<int32_t> v(size_t(n) / 4);
      for (size_t j = 0; j < v.size(); ++j)
        v[j] = int32_t(uint32_t(p[4 * j]) | uint32_t(p[4 * j + 1]) << 8 | uint32_t(p[4 * j + 2]) << 16 |
                       uint32_t(p[4 * j + 3]) << 24);
      return StoreValue(std::move(v));
    }
    default:
      return std::nullopt;
  }
}

// FNV-1a over every key and value in key order. SQLite's own check sees a damaged page, not a
// flipped bit inside a key or a value, which would silently rename or change a key.
class Digest {
 public:
  static constexpr uint64_t kBasis = 0xCBF29CE484222325ull;
  explicit Digest(uint64_t state = kBasis) : h_(state) {}
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001B3ull;
  }
  void word(uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = (v >> (8 * i)) & 0xFF;
    bytes(b, 8);
  }
  void text(const std::string& t) {
    word(t.size());
    bytes(t.data(), t.size());
  }
  void entry(const std::string& key, const StoreValue& value) {
    text(key);
    word(value.index());
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int32_t>) word(uint64_t(int64_t(v)));
          else if constexpr (std::is_same_v<T, double>) word(uint64_t(bitsOf(v)));
          else if constexpr (std::is_same_v<T, bool>) word(v ? 1 : 0);
          else if constexpr (std::is_same_v<T, std::string>) text(v);
          else if constexpr (std::is_same_v<T, StoreDate>) word(uint64_t(bitsOf(v.ms)));
          else {
            word(v.size());
            for (int32_t x : v) word(uint64_t(int64_t(x)));
          }
        },
        value);
  }
  uint64_t state() const { return h_; }

 private:
  uint64_t h_;
};

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

bool SqliteStore::isValidName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& name, const std::string& dir) {
  if (!isValidName(name)) {
    Trace::line("save: refused store name \"" + name + "\" (only letters, digits, _ and -)");
    return nullptr;
  }
  std::string path = dir.empty() ? std::string() : dir + "/" + name + ".sqlite";
  std::unique_ptr<SqliteStore> store(new SqliteStore(name, path));
  if (path.empty()) {
    Trace::line("save: store " + name + " has no directory; it lives in memory only");
    return store;
  }
  if (!store->openFile() || !store->readAll()) {
    if (!store->damaged_) {
      // A full disk, a missing permission, a failing disk or another program holding the file
      // says nothing about the save in it: leave the file alone and write nothing to it this
      // run, so the save is there as it was once the disk can be used again.
      store->unavailable_ = true;
      const bool read = store->readOnly();
      Trace::line("save: " + path + " cannot be used now; store " + name + " lives in memory only" +
                  (read ? ", from the save read back," : "") + " and the file is left as it is");
      return store;
    }
    store->setFileAside("damaged");
    if (!store->openFile()) {
      store->closeFile();
      store->unavailable_ = true;
      Trace::line("save: cannot create " + path + "; store " + name + " lives in memory only");
    }
  }
  return store;
}

SqliteStore::SqliteStore(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::fail(bool damage) {
  damaged_ = damage;
  return false;
}

bool SqliteStore::failFromCode() {
  // Only these say the file itself is wrong; busy, locked, full, read-only, no permission, an
  // I/O error or no memory are about the moment or the device.
  const int code = db_ ? sqlite3_extended_errcode(db_.get()) & 0xFF : SQLITE_CANTOPEN;
  return fail(code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT);
}

void SqliteStore::closeFile() {
  checkpointer_.reset();
  db_.reset();
}

int SqliteStore::walCommitted(void* store, sqlite3*, const char*, int frames) {
  auto* self = static_cast<SqliteStore*>(store);
  if (frames >= kCheckpointFrames) {
    if (!self->checkpointer_) self->checkpointer_ = std::make_unique<WalCheckpointer>(self->path_);
    self->checkpointer_->request();
  }
  return SQLITE_OK;
}

bool SqliteStore::openFile() {
  closeFile();
  resetValues();
  // Until the file is read back whole, the next flush writes every key.
  changed_.clear();
  rewriteAll_ = true;
  fileVersion_ = 0;
  damaged_ = false;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) {
    Trace::line("save: cannot open " + path_ + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    return failFromCode();
  }
  sqlite3* db = db_.get();
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);

  // A write-ahead log: a write cut short never reaches the database. With synchronous NORMAL a
  // commit is in the log file before flush() returns, so a game that is killed or crashes keeps
  // it; only the machine losing power can undo the last saves, never corrupt the file. The
  // disk syncs come with the checkpoints, which run on a thread of their own, so no frame
  // waits for the disk.
  if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=NORMAL")) {
    Trace::line("save: " + path_ + ": " + sqlite3_errmsg(db));
    return failFromCode();
  }
  // In place of SQLite's own checkpoints, which would run on the committing thread.
  sqlite3_wal_hook(db, &SqliteStore::walCommitted, this);
  {
    Stmt check = prepare(db, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
      Trace::line("save: integrity check of " + path_ + " failed: " + sqlite3_errmsg(db));
      return failFromCode();
    }
    const unsigned char* res = sqlite3_column_text(check.get(), 0);
    if (!res || std::strcmp(reinterpret_cast<const char*>(res), "ok") != 0) {
      Trace::line("save: integrity check of " + path_ + ": " + (res ? reinterpret_cast<const char*>(res) : "?"));
      return fail(true);
    }
  }
  auto pragmaInt = [db](const char* sql, int64_t& out) {
    Stmt s = prepare(db, sql);
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return false;
    out = sqlite3_column_int64(s.get(), 0);
    return true;
  };
  int64_t appId = 0, version = 0, tables = 0;
  if (!pragmaInt("PRAGMA application_id", appId) || !pragmaInt("PRAGMA user_version", version) ||
      !pragmaInt("SELECT count(*) FROM sqlite_master", tables)) {
    Trace::line("save: cannot read " + path_ + ": " + sqlite3_errmsg(db));
    return failFromCode();
  }
  if (appId == 0 && version == 0 && tables == 0) {
    // A new file: give it our schema.
    bool made = exec(db, "BEGIN IMMEDIATE") &&
                exec(db,
                     "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                     " i INTEGER, t TEXT, b BLOB) WITHOUT ROWID") &&
                exec(db, "CREATE TABLE digest(value INTEGER NOT NULL)") &&
                exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
                exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()) &&
                exec(db, "COMMIT");
    if (!made) {
      Trace::line("save: cannot create the schema of " + path_ + ": " + sqlite3_errmsg(db));
      failFromCode();
      exec(db, "ROLLBACK");
      return false;
    }
    fileVersion_ = kSchemaVersion;
    return true;
  }
  if (appId != kApplicationId || (version != kSchemaVersion && version != kSchemaWithoutDigest)) {
    Trace::line("save: " + path_ + " is not a store of this game (application id " + std::to_string(appId) +
                ", version " + std::to_string(version) + ")");
    return fail(true);
  }
  fileVersion_ = version;
  return true;
}

bool SqliteStore::readOnly() {
  closeFile();
  resetValues();
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return false;
  sqlite3* raw = nullptr;
  // Opened for writing only so that its lock can be taken; nothing is written: queries only,
  // and no copying back of the log when it closes.
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  db_.reset(raw);
  bool ours = false;
  // The exclusive mode keeps the log's index in this process's memory: the file it otherwise
  // lives in may be what cannot be made.
  if (rc == SQLITE_OK && sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK &&
      exec(raw, "PRAGMA query_only=1") && exec(raw, "PRAGMA locking_mode=EXCLUSIVE")) {
    Stmt id = prepare(raw, "PRAGMA application_id");
    ours = id && sqlite3_step(id.get()) == SQLITE_ROW && sqlite3_column_int64(id.get(), 0) == kApplicationId;
  }
  const bool read = ours && readAll();
  if (!read) resetValues();
  closeFile();
  // Nothing reaches the file this run; everything is written again once it can be.
  changed_.clear();
  rewriteAll_ = true;
  return read;
}

bool SqliteStore::readAll() {
  resetValues();
  Stmt s = prepare(db_.get(), "SELECT key, kind, i, t, b FROM entries");
  if (!s) {
    Trace::line("save: " + path_ + " has the wrong schema: " + sqlite3_errmsg(db_.get()));
    // A table of ours missing is damage; a schema that cannot be read now is not.
    if ((sqlite3_extended_errcode(db_.get()) & 0xFF) == SQLITE_ERROR) return fail(true);
    return failFromCode();
  }
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(s.get(), 0);
    std::string key(k ? reinterpret_cast<const char*>(k) : "", size_t(sqlite3_column_bytes(s.get(), 0)));
    auto value = decodeRow(s.get());
    if (!value) {
      Trace::line("save: " + path_ + " holds an unreadable value under \"" + key + "\"");
      resetValues();
      return fail(true);
    }
    values_[key] = std::move(*value);
  }
  if (rc != SQLITE_DONE) {
    Trace::line("save: reading " + path_ + " failed: " + sqlite3_errmsg(db_.get()));
    resetValues();
    return failFromCode();
  }
  if (!digestMatches()) {
    resetValues();
    return false;
  }
  changed_.clear();
  rewriteAll_ = false;
  return true;
}

bool SqliteStore::digestMatches() {
  sqlite3* db = db_.get();
  int64_t version = 0;
  {
    Stmt v = prepare(db, "PRAGMA user_version");
    if (v && sqlite3_step(v.get()) == SQLITE_ROW) version = sqlite3_column_int64(v.get(), 0);
  }
  if (version == kSchemaWithoutDigest) return true;
  Stmt d = prepare(db, "SELECT value FROM digest");
  // A new file has no digest until its first flush, and no entries either.
  if (!d) {
    Trace::line("save: " + path_ + " has no digest table");
    if ((sqlite3_extended_errcode(db) & 0xFF) == SQLITE_ERROR) return fail(true);
    return failFromCode();
  }
  int rc = sqlite3_step(d.get());
  if (rc == SQLITE_DONE && values_.empty()) return true;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Trace::line("save: reading the digest of " + path_ + " failed: " + sqlite3_errmsg(db));
    return failFromCode();
  }
  if (rc != SQLITE_ROW || sqlite3_column_int64(d.get(), 0) != digest()) {
    Trace::line("save: " + path_ + " does not match its digest");
    return fail(true);
  }
  return true;
}

void SqliteStore::setFileAside(const std::string& why) {
  closeFile();
  resetValues();
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string base = path_ + ".broken-" + timestampSuffix();
  std::string target = base;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    Trace::line("save: cannot move " + path_ + " aside: " + ec.message());
    return;
  }
  // A journal belongs to its database: it goes along, so it is never replayed into a new file.
  for (const char* extra : {"-journal", "-wal", "-shm"}) {
    std::error_code ec2;
    if (fs::exists(path_ + extra, ec2)) fs::rename(path_ + extra, target + extra, ec2);
  }
  setAside_ = target;
  Trace::line("save: store " + name_ + " was " + why + "; moved to " + target + " and started empty");
}

void SqliteStore::changedFrom(const std::string& key) {
  if (!digestDirty_ || key < *digestDirty_) digestDirty_ = key;
}

void SqliteStore::resetValues() {
  values_.clear();
  digestAfter_.clear();
  digestDirty_ = std::string();
}

int64_t SqliteStore::digest() {
  // The hash runs through the keys in order, so only the part from the first key changed since
  // the last time is hashed again, from the state the hash had just before it.
  if (digestDirty_) {
    const std::string& from = *digestDirty_;
    auto at = digestAfter_.lower_bound(from);
    Digest d(at == digestAfter_.begin() ? Digest::kBasis : std::prev(at)->second);
    // The states of the keys still there are written over in place: a key is copied only
    // when it is new, as most of the keys past the first change are the same keys.
    for (auto it = values_.lower_bound(from); it != values_.end(); ++it) {
      d.entry(it->first, it->second);
      while (at != digestAfter_.end() && at->first < it->first) at = digestAfter_.erase(at);
      if (at != digestAfter_.end() && at->first == it->first) {
        at->second = d.state();
        ++at;
      } else {
        at = std::next(digestAfter_.emplace_hint(at, it->first, d.state()));
      }
    }
    digestAfter_.erase(at, digestAfter_.end());
    digestDirty_.reset();
  }
  return int64_t(digestAfter_.empty() ? Digest::kBasis : digestAfter_.rbegin()->second);
}

std::optional<StoreValue> SqliteStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

void SqliteStore::copyFrom(const KeyValueStore& other) {
  if (&other == this) return;
  resetValues();
  for (const auto& k : other.keys())
    if (auto v = other.get(k)) values_[k] = *v;
  changed_.clear();
  rewriteAll_ = true;
}

void SqliteStore::set(const std::string& key, StoreValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Every save stores all of a class's fields again: most of them are what the file holds.
    if (sameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  changed_.insert(key);
  changedFrom(key);
}

void SqliteStore::remove(const std::string& key) {
  if (values_.erase(key)) {
    changed_.insert(key);
    changedFrom(key);
  }
}

void SqliteStore::clear() {
  resetValues();
  changed_.clear();
  rewriteAll_ = true;
}

bool SqliteStore::flush() {
  sqlite3* db = db_.get();
  if (!db) {
    Trace::line("save: flush of " + name_ + " failed: no database file");
    return false;
  }
  // The file already holds exactly these values.
  if (!rewriteAll_ && changed_.empty() && fileVersion_ == kSchemaVersion) return true;
  auto fail = [&](const char* step) {
    Trace::line("save: flush of " + name_ + " failed (" + step + "): " + sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return false;
  };
  if (!exec(db, "BEGIN IMMEDIATE")) return fail("begin");
  Stmt put = prepare(db, "INSERT OR REPLACE INTO entries(key, kind, i, t, b) VALUES(?1, ?2, ?3, ?4, ?5)");
  Stmt drop = prepare(db, "DELETE FROM entries WHERE key = ?1");
  if (!put || !drop) return fail("prepare");
  std::vector<unsigned char> blob;
  // Replacing a row costs about twice writing it afresh: past a quarter of the keys, the whole
  // record is written again.
  if (rewriteAll_ || changed_.size() * 4 > values_.size()) {
    if (!exec(db, "DELETE FROM entries")) return fail("delete");
    for (const auto& [key, value] : values_) {
      bindRow(put.get(), key, value, blob);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return fail("insert");
    }
  } else {
    for (const std::string& key : changed_) {
      auto it = values_.find(key);
      sqlite3_stmt* s = put.get();
      if (it != values_.end()) {
        bindRow(s, key, it->second, blob);
      } else {
        s = drop.get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
      }
      if (sqlite3_step(s) != SQLITE_DONE) return fail(it != values_.end() ? "insert" : "delete");
    }
  }
  put.reset();
  drop.reset();
  // A file of the version without a digest gets one with its first write.
  if (!exec(db, "CREATE TABLE IF NOT EXISTS digest(value INTEGER NOT NULL)") || !exec(db, "DELETE FROM digest"))
    return fail("digest");
  {
    Stmt dig = prepare(db, "INSERT INTO digest(value) VALUES(?1)");
    if (!dig) return fail("digest");
    sqlite3_bind_int64(dig.get(), 1, digest());
    if (sqlite3_step(dig.get()) != SQLITE_DONE) return fail("digest");
  }
  if (fileVersion_ != kSchemaVersion &&
      !exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()))
    return fail("version");
  if (!exec(db, "COMMIT")) return fail("commit");
  changed_.clear();
  rewriteAll_ = false;
  fileVersion_ = kSchemaVersion;
  return true;
}

}  // namespace zen
