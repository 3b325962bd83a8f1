#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zen {

// A value passed to or returned by a native extension's function.
using ExtValue = std::variant<std::monostate, bool, double, std::string>;

struct ExtStatusEvent {
  std::string code;
  std::string level;
};

// One open context of a native extension: synchronous named calls and status events that
// arrive on the game thread.
class ExtensionContext {
 public:
  virtual ~ExtensionContext() = default;
  virtual const std::string& extensionId() const = 0;
  // The function's reply; monostate when it gave none (or the context is disposed).
  virtual ExtValue call(const std::string& function, const std::vector<ExtValue>& args = {}) = 0;
  virtual void dispose() = 0;
  std::function<void(const ExtStatusEvent&)> onStatus;
};

// Opens contexts by extension id ("com.Morvane.ane.InfoOSData").
class ExtensionHost {
 public:
  virtual ~ExtensionHost() = default;
  // nullptr when the extension does not exist here.
  virtual std::shared_ptr<ExtensionContext> open(const std::string& extensionId) = 0;
};

// The desktop has no native extensions: every open fails, with a trace line.
class DesktopExtensionHost : public ExtensionHost {
 public:
  std::shared_ptr<ExtensionContext> open(const std::string& extensionId) override;
};

// The test double: extensions are functions the test registers; calls are recorded and status
// events emitted on demand.
class FakeExtensionHost : public ExtensionHost {
 public:
  using Handler = std::function<ExtValue(const std::string& function, const std::vector<ExtValue>& args)>;
  struct Call {
    std::string extensionId, function;
    std::vector<ExtValue> args;
  };

  void add(const std::string& extensionId, Handler handler) { handlers_[extensionId] = std::move(handler); }
  std::shared_ptr<ExtensionContext> open(const std::string& extensionId) override;
  // Sends a status event to every open context of that extension.
  void emitStatus(const std::string& extensionId, const ExtStatusEvent& event);

  std::vector<Call> calls;
  std::vector<std::string> opened;

 private:
  class Context;
  std::map<std::string, Handler> handlers_;
  std::vector<std::weak_ptr<Context>> contexts_;
};

}  // namespace zen
