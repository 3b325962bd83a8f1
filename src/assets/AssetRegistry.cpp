#include "assets/AssetRegistry.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "platform/display/MovieClip.h"

namespace zen {

AssetRegistry& AssetRegistry::instance() {
  static AssetRegistry registry;
  // A forked child (tests kill a forked game) has the registry but not its worker: the lock
  // is held across the fork so that the child's copy is whole, and the child forgets the
  // worker and what it was making.
  static const bool forkSafe = [] {
    // The handlers run before the fork, after it in the parent and after it in the child, in that
    // order; each of the last two releases the lock taken by the first.
    pthread_atfork([] { instance().mutex_.lock(); }, [] { instance().mutex_.unlock(); },
                   [] { instance().forgetWorkerAfterFork(); });
    return true;
  }();
  (void)forkSafe;
  return registry;
}

void AssetRegistry::forgetWorkerAfterFork() {
  // The drains' threads are not in this process: nothing is made ahead here.
  for (const std::string& n : claimed_)
    if (Entry* e = find(n)) e->making = false;
  claimed_.clear();
  toPrepare_.clear();
  preparing_ = draining_ = 0;
  drainers_.clear();
  mutex_.unlock();
}

AssetRegistry::AssetRegistry(int drains) : drains_(drains) {}

AssetRegistry::~AssetRegistry() {
  // A drain job holds this registry: one still posted is dropped, one running is waited for.
  cancelPrepared();
  std::unique_lock lock(mutex_);
  stopping_ = true;
  made_.notify_all();
  made_.wait(lock, [this] { return draining_ == 0; });
}

// Only a hint: an unknown name, another kind, or a sound already made or being made is ignored
// silently.
void AssetRegistry::prepareSound(std::string_view name) {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  if (!e || e->kind != AssetKind::Sound || e->sound || e->making) return;
  enqueue(name, false);
}

void AssetRegistry::preparePicture(std::string_view name) {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  if (!e || e->kind != AssetKind::Picture || e->picture || e->making) return;
  enqueue(name, true);
}

bool AssetRegistry::claimed(std::string_view name) const {
  return std::find(claimed_.begin(), claimed_.end(), name) != claimed_.end();
}

int AssetRegistry::mostDrains() const {
  // One of the game's workers is left to the jobs that are not pictures or music (the fonts,
  // the stores, a block's paint), which the frame may be waiting for.
  return drains_ > 0 ? drains_ : std::max(1, Services::workers().threads() - 1);
}

void AssetRegistry::postDrain() {
  // None more than there are pieces for, nor than the limit.
  if (std::size_t(draining_) >= toPrepare_.size() || draining_ + preparing_ >= mostDrains()) return;
  // The pool never calls back into the registry under its own lock, so posting under ours
  // cannot deadlock.
  if (Services::workers().post([this] { drain(); }, [this] { drainDropped(); })) ++draining_;
}

void AssetRegistry::enqueue(std::string_view name, bool beforeSounds) {
  if (stopping_ || claimed(name)) return;
  if (std::find(toPrepare_.begin(), toPrepare_.end(), name) != toPrepare_.end()) return;
  auto at = toPrepare_.end();
  if (beforeSounds)
    at = std::find_if(toPrepare_.begin(), toPrepare_.end(), [this](const std::string& n) {
      const Entry* q = find(n);
      return q && q->kind == AssetKind::Sound;
    });
  toPrepare_.emplace(at, name);
  // Each drain makes one piece at a time: more of them, up to the limit, while more is queued
  // than they are making, so that a long piece (the title's backdrop, a block's art) does not
  // hold up the pieces behind it that a frame wants sooner.
  postDrain();
  // No workers (the game is ending, or this is a forked copy): made on first lookup instead.
  if (draining_ + preparing_ == 0) toPrepare_.clear();
}

void AssetRegistry::drain() {
  std::unique_lock lock(mutex_);
  --draining_;
  if (!toPrepare_.empty() && !stopping_) {
    const std::string name = std::move(toPrepare_.front());
    toPrepare_.pop_front();
    claimed_.push_back(name);
    drainers_.push_back(std::this_thread::get_id());
    const Entry* e = find(name);
    const AssetKind kind = e ? e->kind : AssetKind::None;
    ++preparing_;
    lock.unlock();
    if (kind == AssetKind::Sound) sound(name);
    else if (kind == AssetKind::Picture) sharedPicture(name);
    lock.lock();
    claimed_.erase(std::find(claimed_.begin(), claimed_.end(), name));
    drainers_.erase(std::find(drainers_.begin(), drainers_.end(), std::this_thread::get_id()));
    --preparing_;
    // One piece a job: work made ahead for the frame (a block's pictures, the title's fog) is
    // not held up behind a queue of music.
    if (!stopping_) postDrain();
  }
  if (draining_ + preparing_ == 0) toPrepare_.clear();
  made_.notify_all();
}

void AssetRegistry::drainDropped() {
  std::lock_guard lock(mutex_);
  toPrepare_.clear();
  --draining_;
  made_.notify_all();
}

void AssetRegistry::cancelPrepared() {
  std::unique_lock lock(mutex_);
  toPrepare_.clear();
  made_.notify_all();
  made_.wait(lock, [this] { return preparing_ == 0; });
}

void AssetRegistry::waitForPrepared() {
  std::unique_lock lock(mutex_);
  made_.wait(lock, [this] { return stopping_ || (toPrepare_.empty() && preparing_ == 0); });
}

bool AssetRegistry::onWorker() const {
  return std::find(drainers_.begin(), drainers_.end(), std::this_thread::get_id()) != drainers_.end();
}

AssetRegistry::Entry* AssetRegistry::awaitOthers(std::unique_lock<std::mutex>& lock, std::string_view name) {
  const bool onWorker = this->onWorker();
  if (!onWorker) {
    auto it = std::find(toPrepare_.begin(), toPrepare_.end(), name);
    if (it != toPrepare_.end()) {
      std::string n = std::move(*it);
      toPrepare_.erase(it);
      toPrepare_.push_front(std::move(n));
    }
  }
  Entry* e = nullptr;
  made_.wait(lock, [&] {
    e = find(name);
    if (!e) return true;
    if (e->making) return false;
    if (onWorker || stopping_) return true;
    return !claimed(name) && std::find(toPrepare_.begin(), toPrepare_.end(), name) == toPrepare_.end();
  });
  return e;
}

const AssetRegistry::Entry* AssetRegistry::find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

AssetRegistry::Entry* AssetRegistry::find(std::string_view name) {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

void AssetRegistry::addPicture(std::string name, PictureMaker make) {
  std::lock_guard lock(mutex_);
  Entry e;
  e.kind = AssetKind::Picture;
  e.makePicture = std::move(make);
  // Adding a name again replaces the entry together with anything cached in it.
  entries_[std::move(name)] = std::move(e);
}

void AssetRegistry::addSound(std::string name, SoundMaker make) {
  std::lock_guard lock(mutex_);
  Entry e;
  e.kind = AssetKind::Sound;
  e.makeSound = std::move(make);
  entries_[std::move(name)] = std::move(e);
}

void AssetRegistry::addClip(std::string name, ClipMaker make) {
  std::lock_guard lock(mutex_);
  Entry e;
  e.kind = AssetKind::Clip;
  e.makeClip = std::move(make);
  entries_[std::move(name)] = std::move(e);
}

std::shared_ptr<MovieClip> AssetRegistry::clip(std::string_view name) {
  ClipMaker make;
  {
    std::lock_guard lock(mutex_);
    const Entry* e = find(name);
    if (!e || e->kind != AssetKind::Clip) {
      Trace::line("asset: no clip named " + std::string(name));
      return nullptr;
    }
    // The maker is copied so that it can run unlocked even if the entry is replaced meanwhile.
    make = e->makeClip;
  }
  // Built outside the lock: a clip's maker looks up its pictures.
  return make(name);
}

namespace {

// Ends a making flag even when the maker throws, so that no waiter waits for ever.
template <class F>
struct AtExit {
  F f;
  ~AtExit() { f(); }
};
template <class F>
AtExit(F) -> AtExit<F>;

}  // namespace

std::shared_ptr<const Image> AssetRegistry::sharedPicture(std::string_view name) {
  PictureMaker make;
  {
    std::unique_lock lock(mutex_);
    Entry* e = find(name);
    if (!e || e->kind != AssetKind::Picture) {
      Trace::line("asset: no picture named " + std::string(name));
      return nullptr;
    }
    // A lookup from the game shares the picture from now on; one the worker made is for a
    // caller still to come.
    const bool ahead = onWorker();
    if (e->picture) {
      // The mark survives only while every lookup comes from the worker; one lookup from elsewhere
      // makes the picture a shared one, which pictureOnce then leaves in the cache.
      e->aheadOnly = e->aheadOnly && ahead;
      return e->picture;
    }
    e = awaitOthers(lock, name);
    if (!e || e->kind != AssetKind::Picture) return nullptr;
    if (e->picture) {
      e->aheadOnly = e->aheadOnly && ahead;
      return e->picture;
    }
    make = e->makePicture;
    // From here other callers wait in awaitOthers instead of making the picture a second time.
    e->making = true;
  }
  std::shared_ptr<const Image> made;
  {
    // Runs at the end of the inner block, before the return, so made can still be swapped for a
    // picture already in the entry. If the maker throws, made is null: the flag is cleared,
    // nothing is cached, and a waiter tries in turn. The entry is looked up again because it may
    // have changed while unlocked.
    AtExit done{[&] {
      std::lock_guard lock(mutex_);
      if (Entry* e = find(name); e && e->kind == AssetKind::Picture) {
        e->making = false;
        if (made && !e->picture) {
          e->picture = made;
          e->aheadOnly = onWorker();
        }
        if (e->picture) made = e->picture;
      }
      made_.notify_all();
    }};
    made = std::make_shared<const Image>(make(name));
  }
  return made;
}

// Gives the caller an Image of its own without filling the cache. When nothing is cached it runs
// the maker and leaves the making flag alone, so later calls make the picture again.
std::optional<Image> AssetRegistry::pictureOnce(std::string_view name) {
  PictureMaker make;
  {
    std::unique_lock lock(mutex_);
    Entry* e = find(name);
    if (!e || e->kind != AssetKind::Picture) {
      Trace::line("asset: no picture named " + std::string(name));
      return std::nullopt;
    }
    // One being made ahead is waited for; made ahead for this caller alone, it is handed
    // over and not kept.
    e = awaitOthers(lock, name);
    if (!e || e->kind != AssetKind::Picture) return std::nullopt;
    if (e->picture) {
      std::optional<Image> out = *e->picture;
      // The copy is already taken, so dropping the cached picture frees what no one else has asked
      // for.
      if (e->aheadOnly) e->picture.reset();
      e->aheadOnly = false;
      return out;
    }
    make = e->makePicture;
  }
  return make(name);
}

std::optional<Image> AssetRegistry::picture(std::string_view name) {
  auto shared = sharedPicture(name);
  if (!shared) return std::nullopt;
  return *shared;
}

std::shared_ptr<const SoundClip> AssetRegistry::sound(std::string_view name) {
  SoundMaker make;
  {
    std::unique_lock lock(mutex_);
    Entry* e = find(name);
    if (!e || e->kind != AssetKind::Sound) {
      Trace::line("asset: no sound named " + std::string(name));
      return nullptr;
    }
    // Another thread is making it, or the worker will: its result is ours too.
    e = awaitOthers(lock, name);
    if (!e || e->kind != AssetKind::Sound) return nullptr;
    if (e->sound) return e->sound;
    make = e->makeSound;
    e->making = true;
  }
  auto made = std::make_shared<const SoundClip>(make(name));
  std::lock_guard lock(mutex_);
  // Notifying before the flag is cleared is in order: the lock is held until the return, so
  // waiters test their condition only afterwards.
  made_.notify_all();
  Entry* e = find(name);
  // If the name no longer stands for a sound, the caller still gets the clip just made, uncached.
  if (!e || e->kind != AssetKind::Sound) return made;
  e->making = false;
  if (!e->sound) e->sound = std::move(made);
  return e->sound;
}

bool AssetRegistry::has(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return find(name) != nullptr;
}

AssetKind AssetRegistry::kind(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  return e ? e->kind : AssetKind::None;
}

std::vector<std::string> AssetRegistry::names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [n, e] : entries_) out.push_back(n);
  return out;
}

// False for clips, which are never kept.
bool AssetRegistry::isCached(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  return e && (e->picture || e->sound);
}

// Releases only the registry's references: pictures and sounds still held elsewhere live on, and
// the next request makes a new one.
void AssetRegistry::dropCache() {
  std::lock_guard lock(mutex_);
  for (auto& [n, e] : entries_) {
    e.picture.reset();
    e.sound.reset();
  }
}

}  // namespace zen
