#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace zen {

// Copies a store's write-ahead log back into its database on a thread of its own, through a
// connection of its own. A commit then only appends to the log; the disk syncs a checkpoint
// needs (the log's and the database's) never hold up the frame that saved.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::string path);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint; returns at once. Asks made while one runs are served by one more.
  void request();
  // Checkpoints so far that copied the whole log back (the next commit then starts it afresh).
  int64_t done() const;
  // No checkpoint asked for or under way.
  bool idle() const;

 private:
  void run();
  void fail(std::string what);

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false;
  bool running_ = false;
  bool stopping_ = false;
  int64_t done_ = 0;
  std::string failure_;
  pid_t pid_;
  std::thread thread_;
};

}  // namespace zen
