#include "assets/AssetRegistry.h"

#include <algorithm>

#include "platform/base/Trace.h"
#include "platform/display/MovieClip.h"

namespace zen {

AssetRegistry& AssetRegistry::instance() {
  static AssetRegistry registry;
  return registry;
}

AssetRegistry::AssetRegistry() = default;

AssetRegistry::~AssetRegistry() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    toPrepare_.clear();
  }
  work_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void AssetRegistry::prepareSound(std::string_view name) {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  if (!e || e->kind != AssetKind::Sound || e->sound || e->making || stopping_) return;
  if (std::find(toPrepare_.begin(), toPrepare_.end(), name) != toPrepare_.end()) return;
  toPrepare_.emplace_back(name);
  if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
  work_.notify_one();
}

void AssetRegistry::workerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !toPrepare_.empty(); });
    if (stopping_) return;
    const std::string name = std::move(toPrepare_.front());
    toPrepare_.pop_front();
    preparing_ = true;
    lock.unlock();
    sound(name);
    lock.lock();
    preparing_ = false;
    made_.notify_all();
  }
}

void AssetRegistry::waitForPrepared() {
  std::unique_lock lock(mutex_);
  made_.wait(lock, [this] { return stopping_ || (toPrepare_.empty() && !preparing_); });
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
    make = e->makeClip;
  }
  // Built outside the lock: a clip's maker looks up its pictures.
  return make(name);
}

std::shared_ptr<const Image> AssetRegistry::sharedPicture(std::string_view name) {
  PictureMaker make;
  {
    std::lock_guard lock(mutex_);
    const Entry* e = find(name);
    if (!e || e->kind != AssetKind::Picture) {
      Trace::line("asset: no picture named " + std::string(name));
      return nullptr;
    }
    if (e->picture) return e->picture;
    make = e->makePicture;
  }
  auto made = std::make_shared<const Image>(make(name));
  std::lock_guard lock(mutex_);
  Entry* e = find(name);
  if (!e || e->kind != AssetKind::Picture) return made;  // re-registered meanwhile
  if (!e->picture) e->picture = std::move(made);
  return e->picture;
}

std::optional<Image> AssetRegistry::pictureOnce(std::string_view name) {
  PictureMaker make;
  {
    std::lock_guard lock(mutex_);
    const Entry* e = find(name);
    if (!e || e->kind != AssetKind::Picture) {
      Trace::line("asset: no picture named " + std::string(name));
      return std::nullopt;
    }
    if (e->picture) return *e->picture;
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
    // Another thread is making it: its result is ours too.
    made_.wait(lock, [&] {
      e = find(name);
      return !e || !e->making;
    });
    if (!e || e->kind != AssetKind::Sound) return nullptr;
    if (e->sound) return e->sound;
    make = e->makeSound;
    e->making = true;
  }
  auto made = std::make_shared<const SoundClip>(make(name));
  std::lock_guard lock(mutex_);
  made_.notify_all();
  Entry* e = find(name);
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

bool AssetRegistry::isCached(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const Entry* e = find(name);
  return e && (e->picture || e->sound);
}

void AssetRegistry::dropCache() {
  std::lock_guard lock(mutex_);
  for (auto& [n, e] : entries_) {
    e.picture.reset();
    e.sound.reset();
  }
}

}  // namespace zen
