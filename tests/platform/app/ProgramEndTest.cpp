#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zen {
namespace {

namespace fs = std::filesystem;

// The real program, ended early in every way a player or a desktop ends it. Start-up has work
// under way on other threads (fonts readied, pictures and music made ahead, the save's log
// copied back) for its first seconds; the program must tear it down in order from any of
// those moments and exit with its own code, never a crash. Under the sanitizers a report
// there fails the run too.
class ProgramEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = fs::path(ZEN_BINARY_DIR) / "zenfall";
    if (!fs::exists(game_)) GTEST_SKIP() << "the game binary is not built";
    dir_ = fs::temp_directory_path() /
           ("zen_end_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  struct Run {
    pid_t pid = -1;
    fs::path err;
  };

  // Starts the game with args, its standard error into a file; extraEnv ("NAME=value")
  // comes before the inherited environment.
  Run start(const std::vector<std::string>& args, const std::string& tag,
            const std::vector<std::string>& extraEnv = {}) {
    Run r;
    r.err = dir_ / (tag + ".err");
    std::vector<std::string> argv = {game_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
      bool replaced = false;
      for (const auto& x : extraEnv)
        replaced = replaced || std::strncmp(*e, x.c_str(), x.find('=') + 1) == 0;
      if (!replaced) env.emplace_back(*e);
    }
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, r.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&r.pid, game_.c_str(), &fa, nullptr, cargv.data(), cenv.data()) != 0) r.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return r;
  }

  // The exit code, or 128 + the signal that ended it; what it said on standard error.
  static int finish(const Run& r, std::string& said) {
    int status = 0;
    if (r.pid <= 0 || ::waitpid(r.pid, &status, 0) != r.pid) return -1;
    std::ifstream f(r.err);
    std::stringstream ss;
    ss << f.rdbuf();
    said = ss.str();
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
  }

  // Waits (bounded) until the program catches SIGTERM, the first thing it does in main: a
  // signal before that ends any process, however it is written.
  static bool catchesSigterm(pid_t pid) {
    for (int i = 0; i < 2000; ++i) {
      std::ifstream status("/proc/" + std::to_string(pid) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1)
          return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // A save directory of its own for each run, so runs side by side never meet.
  std::string saveDir(const std::string& tag) const { return (dir_ / tag).string(); }

  fs::path game_, dir_;
};

// Ended by its frame count on every frame of start-up, from before the first tick to past the
// title's loading: a few runs at once, as many as the machine is asked to share.
TEST_F(ProgramEnd, EndsWithZeroOnEveryFrameOfStartUp) {
  constexpr int kLastFrame = 40, kAtOnce = 4;
  for (int first = 0; first <= kLastFrame; first += kAtOnce) {
    std::vector<std::pair<int, Run>> runs;
    for (int f = first; f < first + kAtOnce && f <= kLastFrame; ++f) {
      const std::string tag = "frames" + std::to_string(f);
      runs.emplace_back(f, start({"--headless", "--frames", std::to_string(f), "--data-dir", saveDir(tag)}, tag));
    }
    for (auto& [f, run] : runs) {
      std::string said;
      EXPECT_EQ(finish(run, said), 0) << "ended after " << f << " frames: " << said;
    }
  }
}

// A second copy on a save in use is refused with exit 1 however far its start-up got: the
// default save directory is claimed only when the game first opens its save, with the
// game's threads at work by then.
TEST_F(ProgramEnd, ASecondCopyIsRefusedWithOneEveryTime) {
  const fs::path data = dir_ / "xdg";
  fs::create_directories(data / "zenfall");
  const int held = ::open((data / "zenfall" / "zenfall.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  constexpr int kTries = 20, kAtOnce = 4;
  for (int first = 0; first < kTries; first += kAtOnce) {
    std::vector<Run> runs;
    for (int i = first; i < first + kAtOnce; ++i)
      runs.push_back(start({"--headless", "--frames", "200"}, "copy" + std::to_string(i),
                           {"XDG_DATA_HOME=" + data.string()}));
    for (auto& run : runs) {
      std::string said;
      EXPECT_EQ(finish(run, said), 1) << said;
      EXPECT_NE(said.find("another copy"), std::string::npos) << said;
    }
  }
  ::close(held);
}

// SIGTERM (a desktop logging out, a service manager) and SIGINT end it as its close button
// does, at any moment of start-up, headless and in a window (closing the window is the same
// quit event the window's loop serves for a signal).
TEST_F(ProgramEnd, ASignalEndsItWithZeroAtAnyMomentOfStartUp) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int signal;
    int afterMs;
  };
  const Case cases[] = {
      // Before the first tick: the fonts and the first pictures are being made. Headless runs
      // tick as fast as they can: the title has loaded a few tenths of a second in.
      {"headless, at once", {"--headless", "--frames", "100000"}, SIGTERM, 0},
      {"headless, while loading", {"--headless", "--frames", "100000"}, SIGTERM, 40},
      {"headless, on the title", {"--headless", "--frames", "100000"}, SIGINT, 600},
      // A window on the display driver that draws nowhere, ticking in real time.
      {"window, at once", {"--frames", "100000"}, SIGTERM, 0},
      {"window, while loading", {"--frames", "100000"}, SIGTERM, 300},
      {"window, on the title", {"--frames", "100000"}, SIGINT, 1600},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tag = "signal" + std::to_string(n++);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", saveDir(tag)});
    const Run run = start(args, tag, {"SDL_VIDEODRIVER=dummy"});
    ASSERT_GT(run.pid, 0);
    EXPECT_TRUE(catchesSigterm(run.pid));
    std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
    ::kill(run.pid, c.signal);
    std::string said;
    EXPECT_EQ(finish(run, said), 0) << said;
  }
}

}  // namespace
}  // namespace zen
