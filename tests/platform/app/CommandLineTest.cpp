#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/app/App.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/store/DataDir.h"

extern char** environ;

namespace zen {
namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  return fs::temp_directory_path() /
         ("zen_cli_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

std::shared_ptr<DisplayObject> emptyRoot(Stage&) { return make<Sprite>(); }

// Holds <dir>/zenfall.lock the way a running copy of the game does.
struct OtherCopy {
  int fd = -1;
  explicit OtherCopy(const fs::path& dir) {
    fs::create_directories(dir);
    fd = ::open((dir / "zenfall.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  }
  ~OtherCopy() {
    if (fd >= 0) ::close(fd);
  }
};

// Bad input on the command line and in the files it names: each is refused with one line on
// standard error and the exit code its kind calls for (2 a usage mistake, 1 a failure), and
// nothing is played.
TEST(CommandLine, BadInputIsRefusedWithOneLine) {
  const fs::path dir = scratch();
  fs::remove_all(dir);
  fs::create_directories(dir / "a-directory");
  std::ofstream(dir / "a-file") << "x";
  fs::create_directories(dir / "lock-is-a-dir" / "zenfall.lock");
  std::ofstream(dir / "raw-bytes.txt") << "0 down 1 1\n1 \x1b[31m\xff 2 3\n";
  const std::string d = dir.string();
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int code;
    const char* says;
    std::function<void()> before;
  };
  std::unique_ptr<OtherCopy> held;
  const Case cases[] = {
      {"a directory as the input script", {"--headless", "--frames", "2", "--input", d + "/a-directory"}, 1,
       "Is a directory", nullptr},
      {"a data dir that cannot be created", {"--headless", "--frames", "2", "--data-dir", d + "/a-file/save"}, 1,
       "cannot create data directory", nullptr},
      {"a data dir that cannot be written", {"--headless", "--frames", "2", "--data-dir", d + "/lock-is-a-dir"}, 1,
       "cannot write to data directory", nullptr},
      {"a clock no date can hold", {"--headless", "--frames", "2", "--clock", "1e308"}, 2, "--clock", nullptr},
      {"a language that is no language", {"--lang", "../x"}, 2, "--lang", nullptr},
      {"an option that does not exist", {"--fulscreen"}, 2, "unrecognized option '--fulscreen'", nullptr},
      {"a second copy on the same save", {"--headless", "--frames", "2", "--data-dir", d + "/held"}, 1,
       "another copy of the game is already using", [&] { held = std::make_unique<OtherCopy>(dir / "held"); }},
      // Untrusted text in the line is escaped, and a long one cut.
      {"raw bytes in a line of the input script", {"--headless", "--frames", "2", "--input", d + "/raw-bytes.txt"},
       1, "got '1 \\x1b[31m\\xff 2 3'", nullptr},
      {"control characters in a language", {"--lang", "e\x1b[2J\nn"}, 2, "'e\\x1b[2J\\nn'", nullptr},
      {"a value of 100,000 characters", {"--lang", std::string(100000, 'a')}, 2, "a... (100000 bytes in all)",
       nullptr},
      // An input that never ends is refused at its limit, not read into memory for ever.
      {"an endless input script", {"--headless", "--frames", "2", "--input", "/dev/zero"}, 1, "more than 16 MB",
       nullptr},
      // Paths that are there but cannot hold a save say why.
      {"a file as the data dir", {"--headless", "--frames", "2", "--data-dir", d + "/a-file"}, 1,
       "it is a file, not a directory", nullptr},
      {"a directory no file can be made in", {"--headless", "--frames", "2", "--data-dir", "/proc"}, 1,
       "no files can be made in it", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before();
    int frames = 0;
    auto counting = [&frames](Stage& s) {
      auto r = emptyRoot(s);
      r->addEventListener(Event::ENTER_FRAME, "count", [&frames](Event&) { ++frames; }, r.get());
      return r;
    };
    ::testing::internal::CaptureStderr();
    const int rc = App::run(c.args, counting);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, c.code);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(err.rfind("zenfall: ", 0), 0u) << err;
    // One line, and for a usage mistake the pointer to --help under it.
    const auto lines = std::count(err.begin(), err.end(), '\n');
    EXPECT_EQ(lines, c.code == 2 ? 2 : 1) << err;
    EXPECT_EQ(frames, 0);
    // Readable on any terminal: no control byte but the line ends, no line of a screenful.
    EXPECT_EQ(std::count_if(err.begin(), err.end(), [](char ch) { return ch != '\n' && (unsigned char)ch < 0x20; }),
              0)
        << err;
    EXPECT_LT(err.find('\n'), 300u) << err;
  }
  held.reset();
  // The default data dir, unlike one given by hand, may fail: the game plays with the save
  // in memory (and says so on screen).
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", (d + "/a-file").c_str(), 1);
  EXPECT_EQ(App::run({"--headless", "--frames", "2"}, emptyRoot), 0);
  EXPECT_EQ(DataDir::path(), "");
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  fs::remove_all(dir);
}

// A real second process of the game on the same save is refused while the first runs, and the
// save is free again the moment the first is killed: the lock dies with its process, so no
// stale file can keep the player out.
TEST(CommandLine, ASecondCopyIsRefusedUntilTheFirstEnds) {
  const fs::path game = fs::path(ZEN_BINARY_DIR) / "zenfall";
  if (!fs::exists(game)) GTEST_SKIP() << "the game binary is not built";
  const fs::path dir = scratch();
  fs::remove_all(dir);
  const std::string save = (dir / "save").string();
  std::vector<std::string> argv = {game.string(), "--headless", "--frames", "100000000", "--data-dir", save};
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, game.c_str(), nullptr, nullptr, cargv.data(), environ), 0);
  // Wait (bounded) until the first copy holds its lock.
  bool locked = false;
  for (int i = 0; i < 400 && !locked; ++i) {
    int fd = ::open((dir / "save" / "zenfall.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_TRUE(locked);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(App::run({"--headless", "--frames", "1", "--data-dir", save}, emptyRoot), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("another copy"), std::string::npos);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(App::run({"--headless", "--frames", "1", "--data-dir", save}, emptyRoot), 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zen
