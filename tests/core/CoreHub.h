#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/ItemData.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/GameVar.h"
#include "core/L.h"
#include "core/SoData.h"
#include "platform/base/Trace.h"
#include "platform/store/MemoryStore.h"

namespace zen::test {

// The two save stores of one device: what the last flush of each wrote survives a relaunch.
struct Device {
  std::map<std::string, std::shared_ptr<MemoryStore>> stores;

  std::shared_ptr<MemoryStore> store(const std::string& name) {
    auto& s = stores[name];
    if (!s) s = std::make_shared<MemoryStore>(name);
    return s;
  }
  SoData::StoreOpener opener() {
    return [this](const std::string& name) -> std::shared_ptr<KeyValueStore> { return store(name); };
  }
  // A new launch reads only what reached the device.
  void relaunch() {
    for (auto& [name, s] : stores) {
      auto fresh = std::make_shared<MemoryStore>(name);
      for (const auto& [k, v] : s->flushed) fresh->set(k, v);
      fresh->flushed = s->flushed;
      s = fresh;
    }
  }
};

// The hub's data side loaded the way the game loads it: store, language, item lists, experience
// table, cross-run record, run state.
struct Hub {
  GameVar ga;

  explicit Hub(Device& dev, bool realCatalogue = true, const std::string& deviceLanguage = "ja") {
    ga.appVar = "1.3.5";
    ga.sodata = std::make_shared<SoData>(dev.opener());
    ga.lan = std::make_shared<L>(ga.sodata, deviceLanguage);
    ga.OneExpTableSet();
    if (realCatalogue) {
      ItemData data(&ga);
      ga.ItemListLoad([&] { data.itemload(L::LNum); });
    }
  }
  void loadRecords() {
    ga.gamesavedata = std::make_shared<GameSaveData>(&ga);
    ga.gdata = std::make_shared<GData>(&ga);
  }
  KeyValueStore& so() { return *ga.sodata->so; }
  GData& gd() { return *ga.gdata; }
  GameSaveData& rec() { return *ga.gamesavedata; }
};

// Collects trace lines for the life of the object.
struct TraceCapture {
  std::vector<std::string> lines;
  TraceCapture() {
    Trace::setSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~TraceCapture() { Trace::setSink({}); }
  bool contains(const std::string& s) const {
    for (const auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
};

}  // namespace zen::test
