#pragma once
#include <glib.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/web/WebEngineApi.h"
#include "platform/web/WebWire.h"

namespace zen {

// The web engine's process: serves the engine module's table to the game over the socket.
// It blocks in GLib's main context, which the engine's own work shares with the socket, and
// ends when the game closes its end (or dies: see main).
//
// A navigation the engine asks about is held, inside the engine's signal, until the game has
// answered; meanwhile the game's calls are still served (the game may load, stop or destroy
// the very view from its handler), so neither side waits on the other.
class WebHost {
 public:
  // module: the loaded table, or nullptr when it did not load (startLines says why).
  WebHost(int fd, const ZenWebEngineApi* module, std::string startLines);
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;
  [[noreturn]] void run();

 private:
  struct View {
    WebHost* owner = nullptr;
    uint32_t id = 0;
    ZenWebEngineView* engine = nullptr;
    uint64_t said = 0;  // the count of paints the game was last told
  };

  static gboolean onReadable(gint fd, GIOCondition, gpointer self);
  void serveArrived();
  void serve(const wire::Message& m);
  void pushDamages();
  void say(wire::Kind kind, uint32_t view, std::string_view body = {});
  int ask(uint32_t view, uint32_t which, const char* uri);
  // The engine's toolkit is never torn down: what it holds ends with the process.
  [[noreturn]] static void end(int code);
  View* find(uint32_t id) {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second.get();
  }

  static int locationChanging(void* self, const char* uri);
  static int locationChange(void* self, const char* uri);
  static void error(void* self, const char* uri, const char* text);
  static void complete(void* self);
  static void title(void* self, const char* title);
  static void terminated(void* self);

  const ZenWebEngineApi* api_;
  std::string startLines_;
  wire::Channel channel_;
  std::map<uint32_t, std::unique_ptr<View>> views_;
  std::map<uint32_t, int> answers_;  // the game's answers not yet taken by their asks
  uint32_t nextSerial_ = 1;
  bool started_ = false;
};

}  // namespace zen
