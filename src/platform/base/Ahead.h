#pragma once
#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/Services.h"
#include "platform/base/WorkerPool.h"

namespace zen {

// Work started on the game's background workers for a later frame, which takes the result,
// waiting for it if need be. Work the pool dropped (it stops as the game ends) is done by the
// taker itself. An Ahead that goes away first drops its work if no worker has begun it, and
// waits for the worker that has, so nothing the work uses dies under it. A process forked
// meanwhile (tests kill a forked game) has none of its parent's threads: there the work is
// done when it is taken, and the parent's is let be.
template <class T>
class Ahead {
 public:
  Ahead() = default;
  Ahead(const Ahead&) = delete;
  Ahead& operator=(const Ahead&) = delete;
  ~Ahead() { drop(); }

  // Nothing when work is already under way.
  void start(std::function<T()> make) {
    forgetIfForked();
    if (job_) return;
    auto job = std::make_shared<Job>();
    job->make = std::move(make);
    if (!Services::workers().post([job] { run(*job); }, [job] { dropped(*job); }))
      return;  // no workers: made when taken
    job_ = std::move(job);
    pid_ = ::getpid();
  }
  bool pending() {
    forgetIfForked();
    return job_ != nullptr;
  }
  // Whether take() would not wait: the work is done, or the taker is to do it.
  bool ready() {
    forgetIfForked();
    if (!job_) return true;
    std::lock_guard lock(job_->mutex);
    return job_->state == State::Done || job_->state == State::Dropped;
  }
  // The result; the work is done here when none was started (or only in a parent process),
  // or when the pool dropped it. What the work captured goes with the result.
  T take(const std::function<T()>& orMake) {
    forgetIfForked();
    if (!job_) return orMake();
    const std::shared_ptr<Job> job = std::move(job_);
    std::unique_lock lock(job->mutex);
    job->done.wait(lock, [&] { return job->state == State::Done || job->state == State::Dropped; });
    if (job->state == State::Dropped) {
      job->state = State::Taken;
      auto make = std::move(job->make);
      lock.unlock();
      return make();
    }
    job->state = State::Taken;
    auto make = std::move(job->make);
    if (job->error) std::rethrow_exception(job->error);
    T out = std::move(*job->result);
    lock.unlock();
    return out;
  }

 private:
  enum class State { Queued, Running, Done, Dropped, Taken };
  struct Job {
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    std::function<T()> make;
    std::optional<T> result;
    std::exception_ptr error;
  };

  static void run(Job& job) {
    std::unique_lock lock(job.mutex);
    if (job.state != State::Queued) return;  // its Ahead went away before a worker came to it
    job.state = State::Running;
    lock.unlock();
    std::optional<T> result;
    std::exception_ptr error;
    try {
      result.emplace(job.make());
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    job.result = std::move(result);
    job.error = error;
    job.state = State::Done;
    job.done.notify_all();
  }

  static void dropped(Job& job) {
    std::lock_guard lock(job.mutex);
    if (job.state == State::Queued) job.state = State::Dropped;
    job.done.notify_all();
  }

  void drop() {
    forgetIfForked();
    if (!job_) return;
    std::unique_lock lock(job_->mutex);
    if (job_->state == State::Queued || job_->state == State::Dropped) job_->state = State::Taken;
    job_->done.wait(lock, [&] { return job_->state != State::Running; });
    lock.unlock();
    job_.reset();
  }

  void forgetIfForked() {
    if (!job_ || pid_ == ::getpid()) return;
    // Its worker is not in this process, and its lock may have been held at the fork.
    new std::shared_ptr<Job>(std::move(job_));
  }

  std::shared_ptr<Job> job_;
  pid_t pid_ = 0;
};

}  // namespace zen
