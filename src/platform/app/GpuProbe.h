#pragma once
#include <sys/types.h>

struct SDL_Renderer;

namespace zen {

// Whether this display has a GPU behind its OpenGL, asked of a short-lived child process.
// Finding out in the game's own process means making a GL context, and where the GL turns
// out to rasterise on the CPU, its context, its rasteriser's threads and the driver with its
// compiler (linked so that it is never unloaded) would stay for the rest of the run, although
// the window then draws without GL. The child makes the same renderer the window would, reads
// its name, says what it found and ends, taking all of that with it.
class GpuProbe {
 public:
  enum class Answer {
    Unknown,   // the child could not tell (it failed, or took too long): ask in this process
    NoGpu,     // no accelerated renderer, or one whose GL runs on the CPU
    Gpu,       // a renderer drawn by graphics hardware
  };

  // Starts the child. Call it while this process has one thread only: the child is a fork and
  // must not inherit a lock another thread holds.
  GpuProbe();
  // Ends a child still running and reaps it.
  ~GpuProbe();
  GpuProbe(const GpuProbe&) = delete;
  GpuProbe& operator=(const GpuProbe&) = delete;

  // What the child found, waiting for it at most timeoutMs; the same answer on every call.
  Answer answer(int timeoutMs = 5000);

  // Whether the renderer draws through an OpenGL that rasterises on the CPU.
  static bool drawsOnCpu(SDL_Renderer* renderer);

 private:
  pid_t child_ = -1;
  int fd_ = -1;  // the reading end of the child's pipe
  bool answered_ = false;
  Answer answer_ = Answer::Unknown;
  void reap(bool kill);
};

}  // namespace zen
