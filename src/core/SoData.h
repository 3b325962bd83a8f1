#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace zen {

// The save store "sodata" and its backup "sodataBackUp". Every persisting class reads and
// writes keys of `so` itself and then calls flush().
//
// A vector handed over with storeVector stays live: from then on every write of the main
// store, whoever asks for it, writes that vector's current contents. Numbers, booleans, texts
// and dates are copies taken when they are set.
class SoData {
 public:
  using StoreOpener = std::function<std::shared_ptr<KeyValueStore>(const std::string& name)>;
  // Its two stores, the main one and the backup, by name.
  static constexpr std::array<const char*, 2> kStoreNames{"sodata", "sodataBackUp"};

  // Opens both stores through `open` and restores the main store from the backup when the
  // main store holds no valid save.
  explicit SoData(const StoreOpener& open);
  ~SoData() = default;
  SoData(const SoData&) = delete;
  SoData& operator=(const SoData&) = delete;

  std::shared_ptr<KeyValueStore> so;  // the main store
  bool ok = false;                    // the main store holds a valid save
  bool writeFailed = false;           // the last write of the main store did not reach the device
  // The player was told of the failed writes since the last one that reached the device.
  bool failureTold = false;
  // Both stores were read and no save could be had from either, because damage was found:
  // the game starts a new save, and the files moved aside (setAside) hold what was there.
  bool saveLost = false;
  std::vector<std::string> setAside;

  // Marks the save valid and writes the main store (with the live vectors' current contents).
  // Inside a Batch the write waits for the batch's end.
  void flush();

  // One game event, one write: while a batch is open, flush() only notes that the main store
  // has changes, and the end of the outermost batch writes them in one transaction. A process
  // killed during the event then leaves the save as it was before it or as it is after it,
  // never with one part of the event and not another.
  class Batch {
   public:
    explicit Batch(SoData* s);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SoData* s_;
  };

  // Replaces the backup by a copy of the main store and writes it.
  void soBackUpFlush();

  // Puts `owner`'s vector under `key` and keeps it live until the owner releases it.
  void storeVector(const std::string& key, const std::vector<int32_t>& vec, const void* owner);
  // Called by an owner that goes away: its vectors stay in the store as they are now.
  void releaseVectors(const void* owner);

  const KeyValueStore& backup() const { return *backup_; }

  // Fixed-length loads: place i of `field` takes place i of the stored vector when there is
  // one, else the default (for VecterInt2 entry i of `defaults`, the last entry beyond it).
  static void soDataLoad_VecterInt(const std::optional<std::vector<int32_t>>& stored,
                                   std::vector<int32_t>& field, int32_t d = 0);
  static void soDataLoad_VecterInt2(const std::optional<std::vector<int32_t>>& stored,
                                    std::vector<int32_t>& field, const std::vector<int32_t>& defaults);

 private:
  struct LiveVector {
    std::string key;
    const std::vector<int32_t>* vec;
    const void* owner;
  };
  void writeLiveVectors();
  bool storeMarkedValid(const KeyValueStore& s) const;

  void write();

  std::shared_ptr<KeyValueStore> backup_;
  std::vector<LiveVector> live_;
  int batches_ = 0;           // batches open
  bool pending_ = false;      // a flush was asked inside them
};

}  // namespace zen
