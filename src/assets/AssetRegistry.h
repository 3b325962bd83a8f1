#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/Image.h"
#include "platform/sound/SoundClip.h"

namespace zen {

enum class AssetKind { None, Picture, Sound, Clip };

class MovieClip;

// Every piece of art and sound the game looks up by name. Generators are registered once
// (registerAllAssets) and run lazily on the first lookup of their name; the result is cached
// and shared, so a repeat lookup costs a map search. A generator is handed the name it is
// asked for, so one function can serve a family of names (heropng63_0, heropng30_0, ...);
// it must depend on nothing but that name, so that the same name always gives the same
// pixels and samples. Lookups may come from any thread (a music piece or a picture can be
// made ahead of its first use on a worker thread); every caller of one name shares one
// result, made once.
class AssetRegistry {
 public:
  using PictureMaker = std::function<Image(std::string_view name)>;
  using SoundMaker = std::function<SoundClip(std::string_view name)>;
  using ClipMaker = std::function<std::shared_ptr<MovieClip>(std::string_view name)>;

  static AssetRegistry& instance();

  // drains: how many pieces asked for ahead are made at once; 0 is one fewer than the game's
  // background workers.
  explicit AssetRegistry(int drains = 0);
  ~AssetRegistry();
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;

  // A second registration of a name replaces the first and drops its cached result.
  void addPicture(std::string name, PictureMaker make);
  void addSound(std::string name, SoundMaker make);
  void addClip(std::string name, ClipMaker make);

  // A new picture the caller owns (a copy of the cached one). An unknown name writes a trace
  // line and gives nothing.
  std::optional<Image> picture(std::string_view name);
  // A picture for a caller that needs it only once (to cut it into frames it keeps): the
  // cached one if another caller made it, else made for this caller alone and not kept (one
  // the worker made ahead for it is handed over and not kept either).
  std::optional<Image> pictureOnce(std::string_view name);
  // The shared cached picture, for callers that only read it.
  std::shared_ptr<const Image> sharedPicture(std::string_view name);
  // Sounds are only read, so they are always shared and, once made, kept. A sound being made
  // ahead on the worker is waited for, not made a second time.
  std::shared_ptr<const SoundClip> sound(std::string_view name);
  // Makes a sound ahead of its first play on the registry's worker (a job on the game's
  // background workers), so a music piece
  // (tens of milliseconds to lay out and measure) never costs a frame. Nothing when it is
  // already kept or being made; an unknown name is ignored.
  void prepareSound(std::string_view name);
  // Makes a picture ahead of its first lookup on the worker, before any sound waiting there:
  // a screen's pictures are wanted sooner than the music after it. The same rules as for
  // sounds; only for pictures made of pixels alone (text is laid out on the frame thread).
  void preparePicture(std::string_view name);
  // Waits until the workers have made everything asked of them (tests, benchmarks).
  void waitForPrepared();
  // Drops what the workers have still to make and waits for what they are making now: the game
  // that asked is going away, and a maker must not run on while the program's statics are
  // being torn down.
  void cancelPrepared();

  // An editor clip: a new one on every lookup, since a display object has one parent. Its
  // pictures come from the shared cache, so building one is cheap.
  std::shared_ptr<MovieClip> clip(std::string_view name);

  bool has(std::string_view name) const;
  AssetKind kind(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted
  bool isCached(std::string_view name) const;

  // Forget generated results (not registrations); the next lookup generates again.
  void dropCache();

 private:
  struct Entry {
    AssetKind kind = AssetKind::None;
    PictureMaker makePicture;
    SoundMaker makeSound;
    ClipMaker makeClip;
    std::shared_ptr<const Image> picture;
    std::shared_ptr<const SoundClip> sound;
    bool making = false;  // a thread is generating this picture or sound now
    bool aheadOnly = false;  // made ahead by the worker and not looked up since
  };
  const Entry* find(std::string_view name) const;
  Entry* find(std::string_view name);
  // Makes the first of what is queued, on one of the game's background workers, and posts
  // itself again for the rest. A few such jobs run at once; each takes the queue's front, so
  // what is asked for ahead is begun in the order asked.
  void drain();
  void postDrain();  // under the lock
  int mostDrains() const;
  bool claimed(std::string_view name) const;  // under the lock
  void drainDropped();
  void enqueue(std::string_view name, bool beforeSounds);
  bool onWorker() const;  // under the lock
  void forgetWorkerAfterFork();
  // Waits while another thread makes the asset, or while the worker has it still to make (a
  // lookup that finds it queued moves it to the front rather than making it twice); the
  // worker itself never waits for its own queue. Answers the entry, or null if it is gone.
  Entry* awaitOthers(std::unique_lock<std::mutex>& lock, std::string_view name);

  // Generators run outside the lock (they may look up other assets, and a long one must
  // not hold up the others); if two threads make the same asset, the first result is kept.
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::condition_variable made_;  // a sound finished being made
  // What the workers are to make ahead; a drain job is posted or running whenever it is not
  // empty.
  std::deque<std::string> toPrepare_;
  std::vector<std::string> claimed_;  // taken off the queue by a drain, being made
  std::vector<std::thread::id> drainers_;  // the threads of the drains making them
  int preparing_ = 0;  // drains making a piece now
  int draining_ = 0;   // drain jobs posted and not yet under way
  bool stopping_ = false;
  const int drains_;

};

// Fills the registry with every generator of the game, once; later calls do nothing. Each
// asset folder has one registration function, and this is the one list that calls them:
// a folder that adds generators adds its function here.
void registerAllAssets();

}  // namespace zen
