#pragma once
#include <sys/types.h>

#include "platform/web/WebEngineApi.h"

namespace zen {

// The web engine's table, served by the engine's own process (WebEngineHost) over its socket:
// the game's process maps none of the engine's toolkit, engine or GL. Calls that need no answer
// go without waiting; the page's paints come to the game with the host's events, so asking for
// them costs nothing; pixels come only when copied, straight into the caller's picture.
//
// Everything runs on the game thread. A host that ends, breaks the protocol or does not take or
// answer a call in time is ended: its views are told they were terminated (in the next pump)
// and show nothing from then on, and new views are not made.
class RemoteWebEngine {
 public:
  // The table, or nullptr where there is no engine module; the host starts on its start().
  static const ZenWebEngineApi* api();
  // The host's process while one runs (0 otherwise), for the tests.
  static pid_t hostPid();
  // How long the game waits for a call to be taken or answered.
  static constexpr int kCallTimeoutMs = 3000;
  // The first start maps the whole engine in the host: a cold disk or a sanitizer build is slow.
  static constexpr int kStartTimeoutMs = 20000;
};

}  // namespace zen
