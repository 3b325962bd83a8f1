/*
 * Provides two extension hosts: one that refuses every open, and a scripted one that answers from
 * registered handlers. In the scripted host a context passes each call back to its host, which
 * records it and looks up the handler by id, while status events travel the other way through weak
 * references to the contexts.
 */
#include "platform/ext/ExtensionHost.h"

#include "platform/base/Trace.h"

namespace zen {

std::shared_ptr<ExtensionContext> DesktopExtensionHost::open(const std::string& extensionId) {
  Trace::line("extension: " + extensionId + " does not exist on this system");
  return nullptr;
}

class FakeExtensionHost::Context : public ExtensionContext {
 public:
  Context(FakeExtensionHost* host, std::string id) : host_(host), id_(std::move(id)) {}
  const std::string& extensionId() const override { return id_; }
  ExtValue call(const std::string& function, const std::vector<ExtValue>& args) override {
    // A disposed context answers with monostate, and the call is not recorded.
    if (disposed_) return {};
    host_->calls.push_back({id_, function, args});
    // Looked up on each call, so a handler registered again under the same id takes effect in
    // contexts already open.
    auto it = host_->handlers_.find(id_);
    return it == host_->handlers_.end() || !it->second ? ExtValue{} : it->second(function, args);
  }
  void dispose() override {
    disposed_ = true;
    onStatus = nullptr;
  }
  void status(const ExtStatusEvent& e) {
    // The callback is copied first, because it may call dispose(), which clears onStatus while it
    // is still running.
    if (auto handler = onStatus; handler && !disposed_) handler(e);
  }

 private:
  FakeExtensionHost* host_;
  std::string id_;
  bool disposed_ = false;
};

std::shared_ptr<ExtensionContext> FakeExtensionHost::open(const std::string& extensionId) {
  // Recorded even when the open fails, so refused attempts show up too.
  opened.push_back(extensionId);
  if (!handlers_.count(extensionId)) return nullptr;
  auto c = std::make_shared<Context>(this, extensionId);
  contexts_.push_back(c);
  return c;
}

void FakeExtensionHost::emitStatus(const std::string& extensionId, const ExtStatusEvent& event) {
  // Works on a copy, since a status handler may open another context and grow the list; that new
  // one doesn't get this event.
  auto live = contexts_;
  for (auto& w : live)
    if (auto c = w.lock(); c && c->extensionId() == extensionId) c->status(event);
}

}  // namespace zen
