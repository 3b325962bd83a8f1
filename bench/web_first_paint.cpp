// How soon the house banner's page first shows, from the first web view of a process (the
// engine started with it) and from a second one, with the game's frames paced at 30 a second
// as the window's are; and what those frames cost: the CPU of this process and of the web
// engine's host process, if it has one, over a page shown for a number of seconds.
//   bench_web_first_paint SERVER [SECONDS]   (SERVER: http://127.0.0.1:PORT, with a display)
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/base/Image.h"
#include "platform/base/TickHooks.h"
#include "platform/web/EngineWebView.h"
#include "platform/web/WebEngineModule.h"

using namespace zen;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double cpuSecondsOf(const std::string& statPath) {
  std::ifstream in(statPath);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = all.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(all.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The CPU of this process's children named as the host is (none where the engine is here).
double hostCpuSeconds() {
  double total = 0;
  const std::string self = std::to_string(getpid());
  DIR* d = opendir("/proc");
  if (!d) return 0;
  while (dirent* e = readdir(d)) {
    const std::string pid = e->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == self && line.substr(open + 1, close - open - 1).rfind("zenfall-web", 0) == 0)
      total += cpuSecondsOf("/proc/" + pid + "/stat");
  }
  closedir(d);
  return total;
}

double selfCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Frames at 30 a second until the view shows a page that is not the engine's white.
double framesToFirstPaint(EngineWebView& view, Clock::time_point from, int& frames) {
  Image img;
  for (frames = 0; frames < 600; ++frames) {
    const auto tick = Clock::now();
    TickHooks::runAll();
    view.pictureVersion();
    if (view.drawViewPortToImage(img) && (img.at(320, 50) & 0xFFFFFF) != 0xFFFFFF) return msSince(from);
    std::this_thread::sleep_until(tick + std::chrono::microseconds(33333));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SERVER [SECONDS]\n", argv[0]);
    return 2;
  }
  const std::string page = std::string(argv[1]) + "/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1&l=en";
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  WebEngineModule::prepareEnvironment(false);
  for (int n = 0; n < 2; ++n) {
    const auto t0 = Clock::now();
    auto view = EngineWebView::create();
    const double made = msSince(t0);
    if (!view) {
      std::fprintf(stderr, "no web engine here\n");
      return 1;
    }
    view->setViewport({0, 0, 640, 100});
    view->loadURL(page);
    int frames = 0;
    const double painted = framesToFirstPaint(*view, t0, frames);
    std::printf("view %d: made in %.1f ms, first paint at %.1f ms (%d frames)\n", n + 1, made, painted, frames);
    if (n == 0) continue;
    // The page shown for a while, as the title screen shows it: each frame pumps the engine,
    // and copies the picture when its version moved.
    const double cpu0 = selfCpuSeconds(), host0 = hostCpuSeconds();
    uint64_t seen = 0;
    int copies = 0;
    Image img;
    for (int f = 0; f < seconds * 30; ++f) {
      const auto tick = Clock::now();
      TickHooks::runAll();
      if (const uint64_t v = view->pictureVersion(); v != seen) {
        seen = v;
        copies += view->drawViewPortToImage(img) ? 1 : 0;
      }
      std::this_thread::sleep_until(tick + std::chrono::microseconds(33333));
    }
    std::printf("shown %d s: this process %.3f s CPU, the host %.3f s, %d copies\n", seconds, selfCpuSeconds() - cpu0,
                hostCpuSeconds() - host0, copies);
    view->dispose();
  }
  return 0;
}
