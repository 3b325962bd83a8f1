#include "platform/app/GpuProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/app/SoftwareGl.h"
#include "platform/base/Deadline.h"

namespace zen {

namespace {

constexpr char kGpu = 'G', kNoGpu = 'N', kUnknown = '?';

// The child's whole life: the window's own first renderer, on a window nobody sees.
char probeHere() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return kUnknown;
  SDL_Window* w = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_HIDDEN);
  if (!w) return kUnknown;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return !r || GpuProbe::drawsOnCpu(r) ? kNoGpu : kGpu;
}

}  // namespace

bool GpuProbe::drawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string_view name = info.name;
  if (name.substr(0, 6) != "opengl") return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const unsigned char* r = getString(0x1F01);  // GL_RENDERER
  return r && isSoftwareGl(reinterpret_cast<const char*>(r));
}

GpuProbe::GpuProbe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  const pid_t parent = getpid();
  child_ = fork();
  if (child_ == 0) {
    // Gone with the game however the game ends, and holding nothing of the game's open (its
    // save's lock least of all) but the pipe.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    close_range(3, unsigned(fds[1]) - 1, 0);
    close_range(unsigned(fds[1]) + 1, ~0u, 0);
    const char c = probeHere();
    ssize_t ignored = write(fds[1], &c, 1);
    (void)ignored;
    // No exit handlers: they are the game's, and the display's driver ends with the process.
    _exit(0);
  }
  close(fds[1]);
  if (child_ < 0) {
    close(fds[0]);
    return;
  }
  fd_ = fds[0];
}

GpuProbe::~GpuProbe() { reap(true); }

void GpuProbe::reap(bool kill) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (child_ <= 0) return;
  if (kill) ::kill(child_, SIGKILL);
  while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

GpuProbe::Answer GpuProbe::answer(int timeoutMs) {
  if (answered_) return answer_;
  answered_ = true;
  if (fd_ < 0) return answer_;
  const Deadline deadline(timeoutMs);
  char c = kUnknown;
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int n = poll(&p, 1, deadline.msLeft());
    if (n < 0 && errno == EINTR) continue;
    if (n > 0 && read(fd_, &c, 1) != 1) c = kUnknown;
    break;
  }
  answer_ = c == kGpu ? Answer::Gpu : c == kNoGpu ? Answer::NoGpu : Answer::Unknown;
  // Whatever it was doing, the child has nothing left to say.
  reap(true);
  return answer_;
}

}  // namespace zen
