/*
 * Checks which source decides the data directory: an override beats the command line, and the
 * default path takes an absolute XDG_DATA_HOME before falling back to HOME. The environment and
 * the launch options belong to the whole process, so HOME and the options are put back at the end.
 */
#include "platform/store/DataDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/LaunchOptions.h"

namespace zen {
namespace {

TEST(DataDir, FollowsTheCommandLineThenXdgThenHome) {
  const char* home = std::getenv("HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  std::string savedHome = home ? home : "";
  LaunchOptions saved = LaunchOptions::current();

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(DataDir::defaultPath(), "/xdg/data/zenfall");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // the XDG rules ignore a relative path
  EXPECT_EQ(DataDir::defaultPath(), "/home/player/.local/share/zenfall");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataDir::defaultPath(), "/home/player/.local/share/zenfall");

  namespace fs = std::filesystem;
  fs::path given = fs::temp_directory_path() / ("zen-datadir-" + std::to_string(::getpid())) / "deep";
  LaunchOptions::current().dataDir = given.string();
  EXPECT_EQ(DataDir::path(), given.string());
  EXPECT_TRUE(fs::is_directory(given));  // made on first use
  fs::path forced = given.parent_path() / "forced";
  DataDir::setOverride(forced.string());
  EXPECT_EQ(DataDir::path(), forced.string());
  DataDir::setOverride("");

  // Removing the parent takes both directories used above with it.
  fs::remove_all(given.parent_path());
  LaunchOptions::current() = saved;
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace zen
