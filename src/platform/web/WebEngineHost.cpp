#include "platform/web/WebEngineHost.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/Trace.h"

extern char** environ;

namespace zen {

namespace {

// The host's end of the socket, as the host finds it.
constexpr int kHostFd = 3;

// One of posix_spawn's settings, destroyed with the start it was made for.
template <class T, int (*Init)(T*), int (*Destroy)(T*)>
class SpawnSetting {
 public:
  SpawnSetting() { Init(&a_); }
  ~SpawnSetting() { Destroy(&a_); }
  SpawnSetting(const SpawnSetting&) = delete;
  SpawnSetting& operator=(const SpawnSetting&) = delete;
  T* get() { return &a_; }

 private:
  T a_;
};

using SpawnActions =
    SpawnSetting<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnSetting<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

}  // namespace

std::unique_ptr<WebEngineHost> WebEngineHost::start(const std::string& hostPath, const std::string& modulePath) {
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
    Trace::line(std::string("web engine: no socket for its process: ") + std::strerror(errno));
    return nullptr;
  }
  // The host's end is moved to its place by the spawn; kept off that number here, so the move
  // is a real one that clears close-on-exec.
  if (sv[1] <= kHostFd) {
    const int moved = fcntl(sv[1], F_DUPFD_CLOEXEC, kHostFd + 1);
    const int why = errno;
    close(sv[1]);
    sv[1] = moved;
    if (moved < 0) {
      close(sv[0]);
      Trace::line(std::string("web engine: no socket for its process: ") + std::strerror(why));
      return nullptr;
    }
  }
  SpawnActions actions;
  posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), sv[1], kHostFd);
  // Nothing of the game's open files (its save, its lock, its sockets) but the socket: the
  // standard output and error stay, where the engine's own warnings went before.
  posix_spawn_file_actions_addclosefrom_np(actions.get(), kHostFd + 1);
  SpawnAttributes attrs;
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(attrs.get(), &none);
  posix_spawnattr_setsigdefault(attrs.get(), &all);
  // Its own process group: a terminal's interrupt is the game's to handle, and the host goes
  // when the game does.
  posix_spawnattr_setpgroup(attrs.get(), 0);
  posix_spawnattr_setflags(attrs.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  const std::string parent = std::to_string(getpid());
  const std::string fd = std::to_string(kHostFd);
  std::vector<char*> argv = {const_cast<char*>(hostPath.c_str()), const_cast<char*>("--socket"),
                             const_cast<char*>(fd.c_str()), const_cast<char*>("--parent"),
                             const_cast<char*>(parent.c_str()), const_cast<char*>(modulePath.c_str()), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, hostPath.c_str(), actions.get(), attrs.get(), argv.data(), environ);
  close(sv[1]);
  if (rc != 0) {
    close(sv[0]);
    Trace::line("web engine: cannot start " + hostPath + ": " + std::strerror(rc));
    return nullptr;
  }
  return std::unique_ptr<WebEngineHost>(new WebEngineHost(pid, sv[0]));
}

WebEngineHost::~WebEngineHost() {
  if (getpid() != owner_) return;
  // It keeps nothing worth a goodbye: its pages are drawn again by the next run.
  ::kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace zen
