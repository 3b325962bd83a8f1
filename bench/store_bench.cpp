// How long a save takes: the game stores all of a screen's fields and flushes on the frame
// thread (every 90 frames while walking, at every battle turn), so a flush must stay well
// inside a frame. Only the keys that changed are written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/SaveKeyTable.h"
#include "platform/base/Trace.h"
#include "platform/net/UrlCodec.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// About the shape of a real save: ~150 scalar keys and a few dozen vectors, the longest 200.
void fillLikeASave(zen::KeyValueStore& s, int32_t round) {
  for (int i = 0; i < 120; ++i) s.set("int" + std::to_string(i), int32_t(i * round));
  for (int i = 0; i < 20; ++i) s.set("num" + std::to_string(i), 1.5 * i + round);
  for (int i = 0; i < 10; ++i) s.set("txt" + std::to_string(i), std::string("1.3.5 ") + std::to_string(round));
  for (int i = 0; i < 24; ++i) s.set("vec" + std::to_string(i), std::vector<int32_t>(size_t(10 + i * 8), round));
}

// A store of its own in a fresh directory, gone with the bench; the trace stays quiet meanwhile.
struct ScratchStore {
  explicit ScratchStore(const std::string& name)
      : dir(fs::temp_directory_path() / ("zen-bench-" + name + "-" + std::to_string(::getpid()))) {
    zen::Trace::setSink([](const std::string&) {});
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = zen::SqliteStore::open("sodata", dir.string());
  }
  ~ScratchStore() {
    store.reset();
    fs::remove_all(dir);
    zen::Trace::setSink(nullptr);
  }
  fs::path dir;
  std::unique_ptr<zen::SqliteStore> store;
};

void BM_StoreFlush(benchmark::State& state) {
  ScratchStore s("store");
  int32_t round = 0;
  for (auto _ : state) {
    fillLikeASave(*s.store, ++round);
    if (!s.store->flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMillisecond);

// The common save: every field stored again, three of them changed (a battle turn's hit points
// and turn count, say).
void BM_StoreFlushFewChanged(benchmark::State& state) {
  ScratchStore s("store-few");
  auto& store = s.store;
  fillLikeASave(*store, 1);
  store->flush();
  int32_t round = 0;
  for (auto _ : state) {
    fillLikeASave(*store, 1);
    ++round;
    store->set("int3", round);
    store->set("num7", 0.5 * round);
    store->set("vec5", std::vector<int32_t>(50, round));
    if (!store->flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_StoreFlushFewChanged)->Unit(benchmark::kMillisecond);

// The save's own keys, with vectors as long as the game's (a catalogue list taken as 150).
void fillWithTheSaveKeys(zen::KeyValueStore& s) {
  using T = zen::SaveKey::Type;
  for (const auto& k : zen::saveKeyTable()) {
    switch (k.type) {
      case T::Int: s.set(k.key, int32_t(12345)); break;
      case T::Number: s.set(k.key, 1234.5); break;
      case T::Bool: s.set(k.key, true); break;
      case T::Text: s.set(k.key, std::string("1.3.5")); break;
      case T::Date: s.set(k.key, zen::StoreDate{1.7e12}); break;
      case T::IntVector: s.set(k.key, std::vector<int32_t>(size_t(k.length > 0 ? k.length : 150), 1)); break;
    }
  }
}

// A store holding the whole save, flushed after each change of a few of its keys, as one of
// the game's frequent writes makes it.
template <class Change>
void flushAfterEachChange(benchmark::State& state, const char* name, Change change) {
  ScratchStore s(name);
  auto& store = s.store;
  fillWithTheSaveKeys(*store);
  store->flush();
  int32_t round = 0;
  for (auto _ : state) {
    change(*store, ++round);
    if (!store->flush()) state.SkipWithError("flush failed");
  }
}

// The most frequent write of all: the field's position every 90 frames of walking.
void BM_StoreFlushWalkingPosition(benchmark::State& state) {
  flushAfterEachChange(state, "store-walk", [](zen::KeyValueStore& store, int32_t step) {
    for (const char* k : {"mapnx", "mapny", "sX", "sY"}) store.set(k, step);
    for (const char* k : {"backSpx", "backSpy", "encount"}) store.set(k, 0.5 * step);
  });
}
BENCHMARK(BM_StoreFlushWalkingPosition)->Unit(benchmark::kMillisecond);

// A battle turn's write: hit points, the turn, the gold.
void BM_StoreFlushBattleTurn(benchmark::State& state) {
  flushAfterEachChange(state, "store-turn", [](zen::KeyValueStore& store, int32_t turn) {
    for (const char* k : {"TurnEndCount", "myhp", "enehp", "whichTurn", "g"}) store.set(k, turn);
  });
}
BENCHMARK(BM_StoreFlushBattleTurn)->Unit(benchmark::kMillisecond);

void BM_DecodeLeaderboardPage(benchmark::State& state) {
  zen::UrlVariables page;
  page.set("counta", "50");
  for (int i = 0; i < 50; ++i) {
    page.set("sname" + std::to_string(i), "名無し" + std::to_string(i));
    page.set("sscore" + std::to_string(i), std::to_string(100000 - i));
  }
  std::string body = zen::UrlCodec::encodeForm(page);
  for (auto _ : state) benchmark::DoNotOptimize(zen::UrlCodec::decodeForm(body));
}
BENCHMARK(BM_DecodeLeaderboardPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
