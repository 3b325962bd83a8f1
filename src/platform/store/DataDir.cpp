#include "platform/store/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/app/LaunchOptions.h"
#include "platform/base/ShownText.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

std::string& overrideDir() {
  static std::string d;
  return d;
}

// The lock on one directory, held for the life of the process.
struct DirLock {
  std::string dir;
  int fd = -1;
  DataDir::State state = DataDir::State::Unused;
  std::string message;
  ~DirLock() { release(); }
  void release() {
    if (fd >= 0) ::close(fd);  // closing lets go of the lock
    fd = -1;
    dir.clear();
    state = DataDir::State::Unused;
    message.clear();
  }
};

DirLock& held() {
  static DirLock l;
  return l;
}

DataDir::State take(const std::string& dir, std::string& message) {
  DirLock& l = held();
  // A directory once locked stays ours; one that failed is tried again, since another copy
  // may have ended or the folder been mended since.
  if (l.state == DataDir::State::Ready && l.dir == dir) return l.state;
  l.release();
  l.dir = dir;
  auto done = [&](DataDir::State s, const std::string& m) {
    l.state = s;
    l.message = m;
    message = m;
    if (!m.empty()) Trace::line("save: " + m);
    return s;
  };
  if (dir.empty()) return done(DataDir::State::NoDirectory, "no data directory (neither XDG_DATA_HOME nor HOME is set)");
  const std::string shown = shownText(dir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::error_code is;
    const bool there = std::filesystem::exists(dir, is) && !std::filesystem::is_directory(dir, is);
    return done(DataDir::State::NoDirectory,
                "cannot create data directory " + shown + ": " + (there ? "it is a file, not a directory" : ec.message()));
  }
  const std::string file = dir + "/zenfall.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A directory that is there but takes no new files (/proc, say) answers "no such file".
    const int err = errno;
    const std::string why = err == ENOENT ? "no files can be made in it" : std::strerror(err);
    return done(DataDir::State::NotWritable, "cannot write to data directory " + shown + ": " + why);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      return done(DataDir::State::OtherCopy, "another copy of the game is already using " + shown);
    return done(DataDir::State::NotWritable, "cannot lock " + shownText(file) + ": " + std::strerror(err));
  }
  // Writable for the save itself, not only for the lock file.
  if (::access(dir.c_str(), W_OK) != 0) {
    ::close(fd);
    return done(DataDir::State::NotWritable, "cannot write to data directory " + shown + ": " + std::strerror(errno));
  }
  l.fd = fd;
  return done(DataDir::State::Ready, "");
}

}  // namespace

std::string DataDir::defaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/zenfall";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/zenfall";
  return "";
}

std::string DataDir::chosenPath() {
  std::string dir = overrideDir();
  if (dir.empty()) dir = LaunchOptions::current().dataDir;
  if (dir.empty()) dir = defaultPath();
  return dir;
}

DataDir::State DataDir::claim(std::string& message) { return take(chosenPath(), message); }

std::string DataDir::path() {
  std::string message;
  const std::string dir = chosenPath();
  return take(dir, message) == State::Ready ? dir : "";
}

DataDir::State DataDir::state() { return held().dir == chosenPath() ? held().state : State::Unused; }

void DataDir::setOverride(const std::string& dir) { overrideDir() = dir; }

}  // namespace zen
