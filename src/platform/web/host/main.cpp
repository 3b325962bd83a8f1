// zenfall-web-host: the game's web engine in a process of its own. The game starts it with
// its end of a socket and its own process id; it loads the engine module named on its command
// line and serves it until the game goes.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/Trace.h"
#include "platform/web/WebEngineModule.h"
#include "platform/web/host/WebHost.h"

int main(int argc, char** argv) {
  int fd = -1;
  long parent = -1;
  const char* module = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--socket") == 0 && i + 1 < argc)
      fd = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--parent") == 0 && i + 1 < argc)
      parent = std::atol(argv[++i]);
    else
      module = argv[i];
  }
  if (fd < 0 || parent <= 0 || !module) {
    std::fputs("zenfall-web-host is started by the game, not by hand\n", stderr);
    return 2;
  }
  // Gone with the game however the game ends, even before the socket tells it so.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != pid_t(parent)) return 1;
  // The game's trace setting decides what is shown: the lines go back to it.
  std::string lines;
  zen::Trace::setSink([&](const std::string& l) { lines += (lines.empty() ? "" : "\n") + l; });
  const ZenWebEngineApi* api = zen::WebEngineModule::load(module);
  zen::Trace::setSink(nullptr);
  zen::WebHost host(fd, api, lines);
  host.run();
}
