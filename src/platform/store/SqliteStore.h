#pragma once
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "platform/store/WalCheckpointer.h"

struct sqlite3;

namespace zen {

// The save store on disk: one SQLite database per store, <dir>/<name>.sqlite. Values live in
// memory; flush() makes the file's contents equal to them in one transaction (writing only the
// keys that changed), so a crash at any moment leaves the old contents or the new ones.
//
// Only a file that is damaged (SQLite finds it malformed, it is not one of our stores, or its
// digest does not match) is renamed aside, never deleted, and the store starts empty in a new
// file. A file that cannot be opened or read for any other reason (no space, no permission, a
// read-only or failing disk, another program holding it) is left exactly as it is: the store
// lives in memory, holding the save when it could still be read without writing, and never
// writes this run, so the next launch finds the save as it was.
class SqliteStore : public KeyValueStore {
 public:
  // nullptr (with a trace line) for a name that could change the path: only [A-Za-z0-9_-].
  static std::unique_ptr<SqliteStore> open(const std::string& name, const std::string& dir);
  static bool isValidName(std::string_view name);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& name() const override { return name_; }
  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override;
  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  void remove(const std::string& key) override;
  void clear() override;
  std::vector<std::string> keys() const override;
  void copyFrom(const KeyValueStore& other) override;
  bool flush() override;

  const std::string& filePath() const { return path_; }
  const std::string& setAsidePath() const override { return setAside_; }
  bool unavailable() const override { return unavailable_; }
  // Checkpoints of the write-ahead log finished off the saving thread so far.
  int64_t checkpointsDone() const { return checkpointer_ ? checkpointer_->done() : 0; }
  bool checkpointsIdle() const { return !checkpointer_ || checkpointer_->idle(); }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  SqliteStore(std::string name, std::string path);
  bool openFile();
  bool readAll();
  // Reads a file that cannot be written, writing nothing; the store keeps no file after it.
  bool readOnly();
  bool digestMatches();
  // Notes why the last step failed: damage, or the database's error code says otherwise.
  bool fail(bool damage);
  // The digest of the values, hashing again only what changed since it was last taken.
  int64_t digest();
  void changedFrom(const std::string& key);
  void resetValues();
  bool failFromCode();
  void setFileAside(const std::string& why);
  void closeFile();
  static int walCommitted(void* store, sqlite3* db, const char* schema, int frames);

  std::string name_;
  std::string path_;
  std::string setAside_;
  std::unique_ptr<sqlite3, DbCloser> db_;
  // After db_, so it is gone before the game's connection closes.
  std::unique_ptr<WalCheckpointer> checkpointer_;
  std::map<std::string, StoreValue> values_;
  // What differs from the file: keys set or removed since the last flush, or every key.
  std::set<std::string> changed_;
  bool rewriteAll_ = false;
  int64_t fileVersion_ = 0;
  // The digest's state after each key, as of the last digest(), and the first key changed
  // since (none: the states hold for every key).
  std::map<std::string, uint64_t> digestAfter_;
  std::optional<std::string> digestDirty_;
  bool damaged_ = false;
  bool unavailable_ = false;
};

}  // namespace zen
