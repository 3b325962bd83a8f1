#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/app/GpuProbe.h"
#include "support/Xvfb.h"

namespace zen::test {
namespace {

// The libraries a GL context on the CPU brings: the vendor's GL, its driver and the compiler
// the driver is linked with.
bool glDriverMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char* lib : {"libGLX_mesa", "libEGL_mesa", "swrast_dri", "libLLVM"})
      if (line.find(lib) != std::string::npos) return true;
  return false;
}

int threadsOfThisProcess() {
  int n = 0;
  for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// An environment variable set for one test and put back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A virtual X server has no GPU: its GL is the CPU rasteriser. The window must learn that
// without that rasteriser and its compiler landing in the game's own process for good.
TEST(GpuProbe, AVirtualDisplayHasNoGpuAndNoGlIsLoadedHere) {
  if (threadsOfThisProcess() != 1) GTEST_SKIP() << "the probe forks only while the process has one thread";
  if (glDriverMapped()) GTEST_SKIP() << "a GL driver is already in this process";
  Xvfb x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb cannot start here";
  ScopedEnv display("DISPLAY", x.display().c_str());
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);  // the tests' dummy driver has no GL at all

  GpuProbe probe;
  EXPECT_EQ(probe.answer(), GpuProbe::Answer::NoGpu);
  EXPECT_EQ(probe.answer(0), GpuProbe::Answer::NoGpu) << "asked again, the same answer";
  EXPECT_FALSE(glDriverMapped());
}

// A child that has not answered in time leaves the window to ask in its own process: here the
// display's server is stopped, so the child waits on it for good.
TEST(GpuProbe, NoAnswerInTimeIsUnknown) {
  if (threadsOfThisProcess() != 1) GTEST_SKIP() << "the probe forks only while the process has one thread";
  Xvfb x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb cannot start here";
  ASSERT_EQ(kill(x.pid(), SIGSTOP), 0);
  struct Resume {
    pid_t pid;
    ~Resume() { kill(pid, SIGCONT); }
  } resume{x.pid()};
  ScopedEnv display("DISPLAY", x.display().c_str());
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);

  GpuProbe probe;
  EXPECT_EQ(probe.answer(200), GpuProbe::Answer::Unknown);
  EXPECT_EQ(probe.answer(), GpuProbe::Answer::Unknown) << "asked again, the same answer";
}

}  // namespace
}  // namespace zen::test
