#include "platform/base/WorkerPool.h"

#include <unistd.h>

namespace zen {

WorkerPool::WorkerPool(int threads) : pid_(::getpid()) {
  threads_.reserve(std::size_t(threads));
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool() { stop(); }

bool WorkerPool::forked() const { return pid_ != ::getpid(); }

bool WorkerPool::post(std::function<void()> run, std::function<void()> dropped) {
  // A forked copy never locks: a worker of the parent may have held the lock at the fork.
  if (forked()) return false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    jobs_.push_back(Job{std::move(run), std::move(dropped)});
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::stop() {
  if (forked()) {
    // The threads live only in the parent: there is nothing here to join, and a std::thread
    // still joinable must not be destroyed, so the handles are let go of untouched.
    for (auto& t : threads_) new std::thread(std::move(t));
    threads_.clear();
    return;
  }
  std::deque<Job> left;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    left.swap(jobs_);
  }
  wake_.notify_all();
  for (auto& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
  for (auto& j : left)
    if (j.dropped) j.dropped();
}

void WorkerPool::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.run();
    // What the job captured goes before the lock is taken again (it may post or take).
    job = Job{};
    lock.lock();
  }
}

}  // namespace zen
