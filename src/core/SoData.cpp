#include "core/SoData.h"

#include <algorithm>

#include "platform/base/Trace.h"
#include "platform/store/MemoryStore.h"

namespace zen {

namespace {

// A store that cannot be opened still lets the game run; it only keeps nothing across launches.
std::shared_ptr<KeyValueStore> openOrMemory(const SoData::StoreOpener& open, const std::string& name) {
  auto s = open ? open(name) : nullptr;
  if (!s) {
    Trace::line("エラー:SoData,open," + name);
    s = std::make_shared<MemoryStore>(name);
  }
  return s;
}

}  // namespace

SoData::SoData(const StoreOpener& open)
    : so(openOrMemory(open, kStoreNames[0])), backup_(openOrMemory(open, kStoreNames[1])) {
  // Saves from before the validity mark existed carry a player id; they count as valid.
  if (!storeMarkedValid(*so) && so->has("playerid")) so->set("ok", int32_t{1});
  // A valid save always holds the player's id, written at the first start. A main store that
  // lost it (a damaged key) takes the player back from the backup before the backup is
  // refreshed from it, or the player would silently become a new one.
  if (storeMarkedValid(*so) && !so->getNumber("playerid") && storeMarkedValid(*backup_) &&
      backup_->getNumber("playerid")) {
    Trace::line("エラー:SoData,playerid restored from the backup");
    for (const char* k : {"playerid", "playername"})
      if (auto v = backup_->get(k)) so->set(k, *v);
  }
  if (storeMarkedValid(*so)) {
    soBackUpFlush();
  } else if (storeMarkedValid(*backup_)) {
    // Restore in memory; keys the backup lacks stay. The next flush writes the result.
    for (const auto& k : backup_->keys())
      if (auto v = backup_->get(k)) so->set(k, *v);
  }
  // A damaged mark does not make a save valid.
  ok = storeMarkedValid(*so);
  for (const auto* s : {so.get(), backup_.get()})
    if (!s->setAsidePath().empty()) setAside.push_back(s->setAsidePath());
  // A store left alone may still hold the save: only damage with nothing to fall back on is a
  // lost save.
  saveLost = !ok && !setAside.empty() && !so->unavailable() && !backup_->unavailable();
}

bool SoData::storeMarkedValid(const KeyValueStore& s) const {
  auto v = s.getNumber("ok");
  return v && *v == 1;
}

void SoData::writeLiveVectors() {
  for (const auto& lv : live_) so->set(lv.key, *lv.vec);
}

void SoData::flush() {
  if (batches_ > 0) {
    pending_ = true;
    return;
  }
  write();
}

SoData::Batch::Batch(SoData* s) : s_(s) {
  if (s_) ++s_->batches_;
}

SoData::Batch::~Batch() {
  if (!s_ || --s_->batches_ > 0 || !s_->pending_) return;
  s_->pending_ = false;
  s_->write();
}

void SoData::write() {
  ok = true;
  so->set("ok", int32_t{1});
  writeLiveVectors();
  // A failed write keeps everything in memory; the next flush writes it again. The player is
  // told once for each streak of failures, since a save that never reaches the device loses
  // the run at quitting; a write that reaches it ends the streak.
  writeFailed = !so->flush();
  if (!writeFailed) failureTold = false;
}

void SoData::soBackUpFlush() {
  // The main store first: a backup newer than the store it copies would be overwritten with
  // the older contents at the next launch.
  if (pending_) {
    pending_ = false;
    write();
  }
  writeLiveVectors();
  backup_->clear();
  for (const auto& k : so->keys())
    if (auto v = so->get(k)) backup_->set(k, *v);
  backup_->set("ok", int32_t{1});
  backup_->flush();
}

void SoData::storeVector(const std::string& key, const std::vector<int32_t>& vec, const void* owner) {
  auto it = std::find_if(live_.begin(), live_.end(), [&](const LiveVector& l) { return l.key == key; });
  if (it != live_.end()) {
    it->vec = &vec;
    it->owner = owner;
  } else {
    live_.push_back({key, &vec, owner});
  }
  so->set(key, vec);
}

void SoData::releaseVectors(const void* owner) {
  writeLiveVectors();
  std::erase_if(live_, [&](const LiveVector& l) { return l.owner == owner; });
}

void SoData::soDataLoad_VecterInt(const std::optional<std::vector<int32_t>>& stored,
                                  std::vector<int32_t>& field, int32_t d) {
  for (std::size_t i = 0; i < field.size(); ++i)
    field[i] = (stored && i < stored->size()) ? (*stored)[i] : d;
}

void SoData::soDataLoad_VecterInt2(const std::optional<std::vector<int32_t>>& stored,
                                   std::vector<int32_t>& field, const std::vector<int32_t>& defaults) {
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (stored && i < stored->size()) {
      field[i] = (*stored)[i];
    } else if (defaults.empty()) {
      field[i] = 0;
    } else {
      field[i] = defaults[std::min(i, defaults.size() - 1)];
    }
  }
}

}  // namespace zen
