#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "platform/base/Trace.h"

namespace zen {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)), pid_(::getpid()) {
  thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
  if (pid_ != ::getpid()) {
    // A forked copy of the store: the thread lives only in the parent, so there is none to join
    // or detach here; its handle is let go of untouched.
    new std::thread(std::move(thread_));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::request() {
  if (pid_ != ::getpid()) return;  // no thread here to serve it, and its lock may be held for ever
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    asked_ = true;
    failure.swap(failure_);
  }
  wake_.notify_one();
  // Told here, on the saving thread, where the trace's readers are.
  if (!failure.empty()) Trace::line(failure);
}

void WalCheckpointer::fail(std::string what) {
  std::lock_guard lock(mutex_);
  failure_ = std::move(what);
}

bool WalCheckpointer::idle() const {
  std::lock_guard lock(mutex_);
  return !asked_ && !running_;
}

int64_t WalCheckpointer::done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void WalCheckpointer::run() {
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> db;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return asked_ || stopping_; });
      if (stopping_) return;
      asked_ = false;
      running_ = true;
    }
    struct Finished {
      WalCheckpointer* self;
      ~Finished() {
        std::lock_guard lock(self->mutex_);
        self->running_ = false;
      }
    } finished{this};
    if (!db) {
      sqlite3* raw = nullptr;
      const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
      db.reset(raw);
      // A connection learns that the file keeps a log only when it first reads it.
      if (rc != SQLITE_OK || sqlite3_exec(raw, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("save: checkpoints of " + path_ + " cannot open it: " + (raw ? sqlite3_errmsg(raw) : "?"));
        db.reset();
        continue;
      }
    }
    // PASSIVE never waits for the game's connection; a log it could not finish is finished by
    // the next request, and the log is copied in whole when the store closes.
    int logFrames = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
    if (rc == SQLITE_OK && copied == logFrames) {
      std::lock_guard lock(mutex_);
      ++done_;
    } else if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_BUSY) {
      fail("save: checkpoint of " + path_ + " failed: " + sqlite3_errmsg(db.get()));
    }
  }
}

}  // namespace zen
