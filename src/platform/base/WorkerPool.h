#pragma once
#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zen {

// A fixed set of threads, made once, that run background jobs in the order they were posted:
// work made ahead of the frame that needs it (fonts warmed, pictures painted, music made).
// stop() (or the destructor) drops the jobs not yet begun, waits for the ones running and
// joins every thread, so nothing a job uses may die before it. A job's owner that still
// wants a dropped job's result does the work itself.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues run for a worker. False when it will never run: the pool is stopped, or this is a
  // forked copy of the process, which has none of the threads. dropped is called (on the
  // stopping thread) instead of run when the pool stops before the job began.
  bool post(std::function<void()> run, std::function<void()> dropped = {});
  void stop();

  int threads() const { return int(threads_.size()); }

 private:
  struct Job {
    std::function<void()> run, dropped;
  };
  void loop();
  bool forked() const;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  pid_t pid_;
  std::vector<std::thread> threads_;
};

}  // namespace zen
