#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/web/WebWire.h"

namespace zen {

// The web engine's own process (zenfall-web-host): the engine's toolkit, its GL and its
// libraries live there, never in the game's process. It is started from its program file,
// not forked from the game, so it holds nothing of the game's memory or files but its end of
// the socket; it dies with the game. The one owner of the process: it ends and reaps it.
class WebEngineHost {
 public:
  // Starts hostPath serving the module at modulePath; nullptr (with a trace line) when it
  // cannot start. Called on the game thread, which lives as long as the process: the signal
  // that ends the host with the game follows the thread that started it.
  static std::unique_ptr<WebEngineHost> start(const std::string& hostPath, const std::string& modulePath);
  // Ends the process and reaps it.
  ~WebEngineHost();
  WebEngineHost(const WebEngineHost&) = delete;
  WebEngineHost& operator=(const WebEngineHost&) = delete;

  wire::Channel& channel() { return channel_; }
  pid_t pid() const { return pid_; }

 private:
  WebEngineHost(pid_t pid, int fd) : pid_(pid), owner_(getpid()), channel_(fd) {}
  pid_t pid_;
  pid_t owner_;  // a forked copy of the game does not end the game's host
  wire::Channel channel_;
};

}  // namespace zen
