#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <thread>

#include "platform/base/Trace.h"
#include "platform/store/MemoryStore.h"
#include "support/FullDisk.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

// Flips one bit of the first occurrence of `what` in the file, `at` bytes into it.
void flipFirst(const fs::path& p, const std::string& what, size_t at) {
  std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto pos = bytes.find(what);
  ASSERT_NE(pos, std::string::npos) << what;
  f.seekp(std::streamoff(pos + at));
  f.put(char(bytes[pos + at] ^ 0x01));
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zen-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Trace::setSink([this](const std::string& l) { trace.push_back(l); });
  }
  void TearDown() override {
    Trace::setSink(nullptr);
    fs::remove_all(dir);
  }
  std::unique_ptr<SqliteStore> open(const std::string& name = "sodata") { return SqliteStore::open(name, dir); }
  std::vector<fs::path> brokenFiles() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
    return out;
  }

  fs::path dir;
  std::vector<std::string> trace;
};

TEST_F(SqliteStoreTest, EveryTypeSurvivesAReopen) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<std::string, StoreValue>> cases = {
      {"int", int32_t(-7)},
      {"intMax", std::numeric_limits<int32_t>::max()},
      {"intMin", std::numeric_limits<int32_t>::min()},
      {"zero", int32_t(0)},
      {"double", 1.1 * 100 + 8},
      {"nan", std::nan("")},
      {"inf", inf},
      {"minusInf", -inf},
      {"minusZero", -0.0},
      {"true", true},
      {"false", false},
      {"text", std::string("名無し #%& \"'; DROP TABLE entries; --")},
      {"emptyText", std::string()},
      {"textWithNul", std::string("a\0b", 3)},
      {"date", StoreDate{1798200000123.0}},
      {"nanDate", StoreDate{std::nan("")}},
      {"vector", std::vector<int32_t>{0, -1, -2, std::numeric_limits<int32_t>::min(), 2147483647}},
      {"emptyVector", std::vector<int32_t>{}},
  };
  {
    auto s = open();
    ASSERT_TRUE(s);
    for (auto& [k, v] : cases) s->set(k, v);
    ASSERT_TRUE(s->flush());
  }
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->keys().size(), cases.size());
  for (auto& [k, v] : cases) {
    SCOPED_TRACE(k);
    auto got = s->get(k);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->index(), v.index());
    if (auto* d = std::get_if<double>(&v)) {
      double g = std::get<double>(*got);
      if (std::isnan(*d)) EXPECT_TRUE(std::isnan(g));
      else {
        EXPECT_EQ(g, *d);
        EXPECT_EQ(std::signbit(g), std::signbit(*d));
      }
    } else if (auto* dt = std::get_if<StoreDate>(&v); dt && std::isnan(dt->ms)) {
      EXPECT_TRUE(std::isnan(std::get<StoreDate>(*got).ms));
    } else {
      EXPECT_EQ(*got, v);
    }
  }
  // Absent stays absent: not 0, not "", not false.
  EXPECT_FALSE(s->has("missing"));
  EXPECT_FALSE(s->get("missing"));
  EXPECT_FALSE(s->getInt("missing"));
  EXPECT_FALSE(s->getString("missing"));
  EXPECT_TRUE(trace.empty());
}

TEST_F(SqliteStoreTest, FlushReplacesTheWholeRecord) {
  {
    auto s = open();
    s->set("gone", int32_t(1));
    s->set("kept", int32_t(2));
    ASSERT_TRUE(s->flush());
    s->remove("gone");
    s->set("kept", std::string("now text"));
    ASSERT_TRUE(s->flush());
  }
  auto s = open();
  EXPECT_FALSE(s->has("gone"));
  EXPECT_EQ(s->getString("kept"), "now text");
  // Values set but never flushed do not reach the disk.
  s->set("unflushed", true);
  s.reset();
  EXPECT_FALSE(open()->has("unflushed"));
}

TEST_F(SqliteStoreTest, StoresAreSeparateFiles) {
  auto a = open("sodata");
  auto b = open("sodataBackUp");
  a->set("ok", int32_t(1));
  b->copyFrom(*a);
  b->set("only", true);
  ASSERT_TRUE(a->flush());
  ASSERT_TRUE(b->flush());
  EXPECT_TRUE(fs::exists(dir / "sodata.sqlite"));
  EXPECT_TRUE(fs::exists(dir / "sodataBackUp.sqlite"));
  EXPECT_FALSE(open("sodata")->has("only"));
  EXPECT_EQ(open("sodataBackUp")->getInt("ok"), 1);
}

TEST_F(SqliteStoreTest, NamesThatCouldChangeThePathAreRefused) {
  const std::vector<std::string> bad = {"", "..", "../evil", "a/b", "a.b", "name with space",
                                       std::string("nul\0x", 5), "ü", "a\\b"};
  for (const auto& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SqliteStore::open(name, dir));
  }
  EXPECT_TRUE(SqliteStore::isValidName("sodataBackUp"));
  EXPECT_TRUE(SqliteStore::isValidName("a-b_C9"));
  EXPECT_FALSE(SqliteStore::isValidName(std::string(65, 'a')));
  // Nothing was created outside the directory, nor inside it.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SqliteStoreTest, CorruptFilesAreSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  };
  const std::vector<Case> cases = {
      {"garbage", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(5000, 'x'); }},
      {"truncated",
       [](const fs::path& p) {
         fs::resize_file(p, 1500);  // the header survives, the pages do not
       }},
      {"foreign database",
       [](const fs::path& p) {
         fs::remove(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE other(x)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      // One bit flipped inside a key or a value: the pages stay well formed, so only the
      // record's digest shows it.
      {"renamed key", [](const fs::path& p) { flipFirst(p, "key123", 1); }},
      {"changed value", [](const fs::path& p) { flipFirst(p, std::string(40, 'v'), 2); }},
      {"damaged page",
       [](const fs::path& p) {
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 + 8);  // inside the table's b-tree page
         f << std::string(600, '\xFF');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    trace.clear();
    {
      auto s = open();
      for (int i = 0; i < 200; ++i) s->set("key" + std::to_string(i), std::string(40, 'v'));
      ASSERT_TRUE(s->flush());
    }
    c.spoil(dir / "sodata.sqlite");
    auto s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->keys().empty());
    auto broken = brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(s->setAsidePath(), broken[0].string());
    EXPECT_FALSE(trace.empty());
    // The fresh store works and does not touch the file set aside.
    auto asideSize = fs::file_size(broken[0]);
    s->set("fresh", int32_t(3));
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(open()->getInt("fresh"), 3);
    EXPECT_EQ(fs::file_size(broken[0]), asideSize);
  }
}

TEST_F(SqliteStoreTest, AFailedFlushSaysSoAndKeepsTheValues) {
  auto s = open();
  s->set("a", int32_t(1));
  ASSERT_TRUE(s->flush());
  // Another connection holding the write lock makes our write impossible.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "sodata.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  s->set("a", int32_t(2));
  trace.clear();
  EXPECT_FALSE(s->flush());
  EXPECT_FALSE(trace.empty());
  EXPECT_EQ(s->getInt("a"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The next flush writes what stayed in memory.
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(open()->getInt("a"), 2);
}

TEST_F(SqliteStoreTest, AStoreInUseByAnotherWriterIsReadNotSetAside) {
  {
    auto s = open();
    s->set("level", int32_t(123456));
    ASSERT_TRUE(s->flush());
  }
  // Another program in the middle of a write that it has not committed.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "sodata.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM entries;", nullptr, nullptr, nullptr), SQLITE_OK);
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_EQ(s->getInt("level"), 123456);  // the last committed record
  s->set("level", int32_t(7));
  EXPECT_FALSE(s->flush());  // cannot write while the other holds the lock, and says so
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(open()->getInt("level"), 7);
}

// A disk with no room says nothing about the save on it: whatever the state of the file when
// the disk fills, nothing is set aside or replaced, a write says it failed, and once there is
// room again the next start reads the save as it was.
TEST_F(SqliteStoreTest, ADiskWithNoRoomIsNeverTakenForDamage) {
  struct Case {
    const char* what;
    bool saved;         // a save exists before the disk fills
    bool logHeld;       // its last write is still in the log (another reader keeps it there)
    bool fullAtOpen;    // the disk is full already when the store is opened
  };
  const Case cases[] = {
      {"full at launch, save copied into the database", true, false, true},
      // The log must be read back, and its index made, on a disk with no room.
      {"full at launch, last write still in the log", true, true, true},
      // The disk fills while the game runs: the next write fails and is kept in memory.
      {"fills during play", true, false, false},
      // Nothing on the disk yet: no store can be made, and nothing is left behind as damaged.
      {"full before the first save", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    sqlite3* reader = nullptr;
    if (c.saved) {
      auto s = open();
      s->set("lv", int32_t(60));
      s->set("g", int32_t(2940));
      ASSERT_TRUE(s->flush());
      if (c.logHeld) {
        ASSERT_EQ(sqlite3_open((dir / "sodata.sqlite").c_str(), &reader), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM entries", nullptr, nullptr, nullptr), SQLITE_OK);
        s->set("g", int32_t(2941));
        ASSERT_TRUE(s->flush());
      }
    }
    const int32_t savedG = c.logHeld ? 2941 : 2940;
    {
      test::FullDisk disk(c.fullAtOpen);
      auto s = open();
      disk.fill();
      ASSERT_TRUE(s);
      EXPECT_TRUE(s->setAsidePath().empty());
      // Played on from the save, read without writing anything.
      if (c.saved) {
        EXPECT_EQ(s->getInt("g"), savedG);
      }
      s->set("g", int32_t(5));
      s->set("new", int32_t(1));
      EXPECT_FALSE(s->flush());
      EXPECT_EQ(s->getInt("g"), 5);  // kept in memory
      EXPECT_TRUE(brokenFiles().empty());
    }
    if (reader) sqlite3_close(reader);
    EXPECT_TRUE(brokenFiles().empty());
    auto back = open();
    EXPECT_TRUE(back->setAsidePath().empty());
    EXPECT_FALSE(back->unavailable());
    if (c.saved) {
      EXPECT_EQ(back->getInt("lv"), 60);
      EXPECT_EQ(back->getInt("g"), savedG);
    } else {
      EXPECT_TRUE(back->keys().empty());
    }
    EXPECT_FALSE(back->has("new"));
    back->set("g", int32_t(6));
    EXPECT_TRUE(back->flush());
  }
}

// The digest written with a record is a fixed function of its keys and values, whichever way
// the store came to them: saves written by earlier versions of the game verify, and so do the
// ones written after a mix of changes.
TEST_F(SqliteStoreTest, TheDigestOfARecordIsTheSameWhateverLedToIt) {
  auto digestInFile = [&] {
    sqlite3* db = nullptr;
    sqlite3_open((dir / "sodata.sqlite").c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM digest", -1, &st, nullptr);
    int64_t v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
  };
  auto fill = [](KeyValueStore& s) {
    s.set("MapNum", int32_t(57));
    s.set("backSpx", -80.5);
    s.set("gameon", true);
    s.set("playername", std::string("名無し"));
    s.set("gameBounas1_date", StoreDate{1.7e12});
    s.set("WinbossV", std::vector<int32_t>{1, 0, -2, 2147483647});
  };
  // Written in one go by this version and the ones before it.
  constexpr int64_t kDigest = 5235680780349691825;
  {
    auto s = open();
    fill(*s);
    ASSERT_TRUE(s->flush());
  }
  EXPECT_EQ(digestInFile(), kDigest);
  // Reached through other values, removed keys (the last, one among the others) and single
  // changes flushed one at a time.
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    auto s = open();
    s->set("zzz", int32_t(1));
    s->set("MapNum", int32_t(1));
    ASSERT_TRUE(s->flush());
    fill(*s);
    ASSERT_TRUE(s->flush());
    s->set("backSpx", 3.0);
    s->set("Nbetween", int32_t(5));  // a key among the others, gone again before the end
    ASSERT_TRUE(s->flush());
    s->remove("Nbetween");
    s->set("gameon", false);
    ASSERT_TRUE(s->flush());
    s->set("gameon", true);
    s->remove("zzz");
    s->set("backSpx", -80.5);
    ASSERT_TRUE(s->flush());
  }
  EXPECT_EQ(digestInFile(), kDigest);
  EXPECT_EQ(open()->getInt("MapNum"), 57);  // and it verifies
}

TEST_F(SqliteStoreTest, WithoutADirectoryTheStoreLivesInMemoryAndFlushFails) {
  auto s = SqliteStore::open("sodata", "");
  ASSERT_TRUE(s);
  s->set("a", int32_t(1));
  EXPECT_EQ(s->getInt("a"), 1);
  EXPECT_FALSE(s->flush());
}

// A flush writes only what changed since the last one. Whatever the mix of changes between
// flushes, what a new start reads back is exactly what was in memory at the last flush, bit
// for bit (-0 and 0, NaN, a key removed and set again, a clear, a copy over everything).
TEST_F(SqliteStoreTest, WritingOnlyTheChangesLeavesTheFileEqualToMemory) {
  const std::vector<StoreValue> values = {int32_t(0),  int32_t(7),  0.0,     -0.0,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1.5,         true,        false,   std::string(),
                                          std::string("a"), StoreDate{0.0}, StoreDate{-0.0},
                                          std::vector<int32_t>{}, std::vector<int32_t>{1, 2}};
  std::mt19937 rng(7);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto s = open();
  MemoryStore other("other");
  std::map<std::string, StoreValue> model;
  auto bits = [](const StoreValue& v) {
    // The value as the file keeps it: doubles and dates by their bits.
    if (const auto* d = std::get_if<double>(&v)) {
      uint64_t b;
      std::memcpy(&b, d, sizeof b);
      return std::to_string(v.index()) + ":" + std::to_string(b);
    }
    if (const auto* t = std::get_if<StoreDate>(&v)) {
      uint64_t b;
      std::memcpy(&b, &t->ms, sizeof b);
      return std::to_string(v.index()) + ":" + std::to_string(b);
    }
    if (const auto* x = std::get_if<std::vector<int32_t>>(&v)) return "v" + std::to_string(x->size()) + (x->empty() ? "" : std::to_string((*x)[0]));
    if (const auto* t = std::get_if<std::string>(&v)) return "t" + *t;
    if (const auto* i = std::get_if<int32_t>(&v)) return "i" + std::to_string(*i);
    return std::string("b") + (std::get<bool>(v) ? "1" : "0");
  };
  // The changes most easily taken for none, first on their own.
  const std::pair<StoreValue, StoreValue> overwrites[] = {{0.0, -0.0}, {StoreDate{0.0}, StoreDate{-0.0}},
                                                          {int32_t(0), 0.0}, {false, int32_t(0)}};
  for (const auto& [first, then] : overwrites) {
    s->set("k0", first);
    ASSERT_TRUE(s->flush());
    s->set("k0", then);
    model["k0"] = then;
    ASSERT_TRUE(s->flush());
    s.reset();
    s = open();
    EXPECT_EQ(bits(*s->get("k0")), bits(then));
  }
  for (int round = 0; round < 40; ++round) {
    for (int step = 0, n = 1 + pick(12); step < n; ++step) {
      const std::string key = "k" + std::to_string(pick(10));
      const int what = pick(40);
      if (what == 0) {
        s->clear();
        model.clear();
      } else if (what == 1) {
        other.clear();
        for (int i = 0; i < 4; ++i) other.set("k" + std::to_string(pick(10)), values[std::size_t(pick(int(values.size())))]);
        s->copyFrom(other);
        model.clear();
        for (const auto& k : other.keys()) model[k] = *other.get(k);
      } else if (what < 8) {
        s->remove(key);
        model.erase(key);
      } else {
        const StoreValue v = values[std::size_t(pick(int(values.size())))];
        s->set(key, v);
        model[key] = v;
      }
    }
    ASSERT_TRUE(s->flush());
    if (round % 5 != 4) continue;
    s.reset();
    s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->keys().size(), model.size()) << "round " << round;
    for (const auto& [k, v] : model) {
      auto got = s->get(k);
      ASSERT_TRUE(got) << k << " round " << round;
      EXPECT_EQ(bits(*got), bits(v)) << k << " round " << round;
    }
  }
  EXPECT_TRUE(brokenFiles().empty());
}

// Saves only append to the log; the log is copied back into the database off the saving thread,
// and once it is, the next save starts the log afresh instead of growing it.
TEST_F(SqliteStoreTest, TheLogIsCopiedBackOffTheSavingThreadAndStaysBounded) {
  auto s = open();
  ASSERT_TRUE(s);
  auto settle = [&] {
    for (int i = 0; i < 2000 && !s->checkpointsIdle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(s->checkpointsIdle());
  };
  const fs::path wal = dir / "sodata.sqlite-wal";
  uintmax_t largestLog = 0;
  int32_t gen = 0;
  for (; gen < 150; ++gen) {
    s->set("generation", gen);
    for (int i = 0; i < 1500; ++i) s->set("k" + std::to_string(i), std::vector<int32_t>(8, gen));
    ASSERT_TRUE(s->flush());
    settle();
    largestLog = std::max(largestLog, fs::file_size(wal));
  }
  // Without checkpoints these saves would leave a log of some 13 MB.
  EXPECT_GE(s->checkpointsDone(), 2);
  EXPECT_LT(largestLog, uintmax_t(6) << 20) << largestLog;

  // The database file alone, without its log, already holds a recent record.
  const fs::path alone = dir / "alone";
  fs::create_directories(alone);
  fs::copy_file(dir / "sodata.sqlite", alone / "sodata.sqlite");
  auto copy = SqliteStore::open("sodata", alone.string());
  ASSERT_TRUE(copy);
  EXPECT_GT(copy->getInt("generation").value_or(-1), 100);
  EXPECT_EQ(copy->getIntVector("k7").value_or(std::vector<int32_t>{}).size(), 8u);
  s.reset();
  auto again = open();
  EXPECT_EQ(again->getInt("generation"), gen - 1);
}

// A write killed at any moment must leave the old record or the new one, never a mix. A child
// process rewrites a large store over and over, telling the parent each generation it finished;
// the parent kills it at random moments and checks what a new start would read.
TEST_F(SqliteStoreTest, KillingTheWriterLeavesTheOldOrTheNewRecord) {
  constexpr int kKeys = 3000;
  std::mt19937 rng(12345);
  int32_t lastSeen = -1;
  for (int round = 0; round < 8; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Trace::setSink([](const std::string&) {});
      auto s = SqliteStore::open("sodata", dir);
      int32_t gen = s ? s->getInt("generation").value_or(0) : 0;
      for (;;) {
        ++gen;
        s->set("generation", gen);
        for (int i = 0; i < kKeys; ++i) s->set("k" + std::to_string(i), std::vector<int32_t>(8, gen));
        s->set("text", std::string(2000, char('a' + gen % 26)));
        if (!s->flush()) ::_exit(3);
        if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(4);
      }
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 250)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    int32_t reported = lastSeen, g;
    while (::read(fds[0], &g, sizeof g) == sizeof g) reported = g;
    ::close(fds[0]);

    auto s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(brokenFiles().empty()) << "round " << round;
    int32_t gen = s->getInt("generation").value_or(0);
    // The generation in flight may or may not have committed; nothing older than the last
    // finished one is acceptable.
    EXPECT_GE(gen, std::max(reported, 0)) << "round " << round;
    EXPECT_LE(gen, reported + 1) << "round " << round;
    if (gen > 0) {
      ASSERT_EQ(s->keys().size(), size_t(kKeys + 2));
      for (int i = 0; i < kKeys; ++i)
        ASSERT_EQ(s->getIntVector("k" + std::to_string(i)), std::vector<int32_t>(8, gen)) << "key " << i;
      EXPECT_EQ(s->getString("text"), std::string(2000, char('a' + gen % 26)));
    }
    lastSeen = gen;
  }
  EXPECT_GT(lastSeen, 0) << "the writer never finished a flush";
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

// A file written before the record had a digest is read as it is, and gets one when written.
TEST_F(SqliteStoreTest, AFileWithoutADigestIsReadAndGetsOneOnFlush) {
  {
    auto s = open();
    s->set("playerid", 123.0);
    ASSERT_TRUE(s->flush());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "sodata.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE digest; PRAGMA user_version=1;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  {
    auto s = open();
    EXPECT_EQ(s->getNumber("playerid"), 123.0);
    EXPECT_TRUE(brokenFiles().empty());
    ASSERT_TRUE(s->flush());
  }
  flipFirst(dir / "sodata.sqlite", "playerid", 0);
  EXPECT_FALSE(open()->has("playerid"));
  EXPECT_EQ(brokenFiles().size(), 1u);
}

}  // namespace
}  // namespace zen
