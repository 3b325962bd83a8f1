/*
 * Turns messages from the channel into calls on the engine's table, and the engine's callbacks
 * back into messages. run() and the readable callback both drain the channel through
 * serveArrived() into serve(), which looks up the view by the id in the message header. ask() runs
 * the same dispatch from inside an engine callback, so serve() can be re-entered and change views_
 * while an outer call is still on the stack. Create does nothing until a Start has succeeded, and
 * calls on a view need one that Create has registered.
 */
#include "platform/web/host/WebHost.h"

#include <glib-unix.h>
#include <unistd.h>

#include <vector>

namespace zen {

using wire::Kind;

WebHost::WebHost(int fd, const ZenWebEngineApi* module, std::string startLines)
    : api_(module), startLines_(std::move(startLines)), channel_(fd) {}

// _exit() skips atexit handlers and static destructors and does not flush stdio.
void WebHost::end(int code) { _exit(code); }

void WebHost::run() {
  // Hang-up and error wake the loop as well, so a closed socket is noticed even when no data
  // arrives.
  g_unix_fd_add(channel_.fd(), GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), onReadable, this);
  for (;;) {
    g_main_context_iteration(nullptr, TRUE);
    // What came while a navigation waited for its answer, and the paints of this iteration.
    serveArrived();
    pushDamages();
  }
}

gboolean WebHost::onReadable(gint, GIOCondition, gpointer self) {
  auto* h = static_cast<WebHost*>(self);
  // The result is kept while the messages already received are served; ending here at once would
  // lose the last of them.
  const bool closed = h->channel_.receive() == wire::Channel::Io::Closed;
  h->serveArrived();
  if (closed) end(0);
  return G_SOURCE_CONTINUE;
}

void WebHost::serveArrived() {
  while (std::optional<wire::Message> m = channel_.take()) serve(*m);
  if (channel_.broken()) end(2);
}

// A failed send does not return, so callers need no error path.
void WebHost::say(Kind kind, uint32_t view, std::string_view body) {
  if (channel_.send(kind, view, body) != wire::Channel::Io::Ok) end(0);  // the game is gone
}

void WebHost::pushDamages() {
  // started_ becomes true only with a non-null api_, so this test also guards the table pointer
  // below.
  if (!started_) return;
  for (auto& [id, v] : views_) {
    // Paints between two passes are merged: with said at 4 and the engine at 7, one message
    // carries 7.
    const uint64_t d = api_->damages(v->engine);
    if (d == v->said) continue;
    v->said = d;
    say(Kind::Damages, id, wire::BodyWriter().u64(d).bytes());
  }
}

// The serial pairs each answer with its question, because asks can nest. While ask 1 waits, a
// served call may make the engine raise ask 2; if the answer to 1 comes first, it stays in
// answers_ until the inner call has returned.
int WebHost::ask(uint32_t view, uint32_t which, const char* uri) {
  const uint32_t serial = nextSerial_++;
  say(Kind::Ask, view, wire::BodyWriter().u32(serial).u32(which).str(uri ? uri : "").bytes());
  for (;;) {
    if (auto it = answers_.find(serial); it != answers_.end()) {
      const int answer = it->second;
      answers_.erase(it);
      return answer;
    }
    if (std::optional<wire::Message> m = channel_.take()) {
      serve(*m);
      continue;
    }
    if (channel_.broken()) end(2);
    if (channel_.wait(-1) == wire::Channel::Io::Closed) end(0);
  }
}

void WebHost::serve(const wire::Message& m) {
  wire::BodyReader r(m.body);
  const uint32_t id = m.header.view;
  View* v = find(id);
  switch (m.kind()) {
    case Kind::Start: {
      // A Start after a successful one is answered again without starting the engine twice; after
      // a failure it tries again.
      if (!started_) started_ = api_ && api_->start();
      say(Kind::Started, 0, wire::BodyWriter().u32(started_ ? 1 : 0).str(startLines_).bytes());
      return;
    }
    case Kind::Create: {
      if (!started_ || v) return;
      // The callbacks get this address back as self. Moving the unique_ptr into views_ leaves the
      // View where it is.
      auto view = std::make_unique<View>();
      view->owner = this;
      view->id = id;
      const ZenWebViewHost host{view.get(), locationChanging, locationChange, error, complete, title, terminated};
      View* made = view.get();
      views_.emplace(id, std::move(view));
      made->engine = api_->create(&host);
      return;
    }
    case Kind::Destroy:
      if (!v) return;
      // From inside the view's own signal too: the module frees it when the signal returns.
      api_->destroy(v->engine);
      // Erased only after destroy(), so the View behind self still exists during that call; v
      // dangles from here on.
      views_.erase(id);
      return;
    case Kind::Resize: {
      const uint32_t w = r.u32(), h = r.u32();
      if (v && r.whole() && w > 0 && h > 0 && w <= wire::kMaxSide && h <= wire::kMaxSide)
        api_->resize(v->engine, int(w), int(h));
      return;
    }
    case Kind::LoadUri: {
      const std::string uri = r.str();
      if (v && r.whole()) api_->loadUri(v->engine, uri.c_str());
      return;
    }
    case Kind::LoadHtml: {
      // Declarators are evaluated left to right, so html is read before base; as arguments of a
      // single call their order would not be fixed.
      const std::string html = r.str(), base = r.str();
      if (v && r.whole()) api_->loadHtml(v->engine, html.c_str(), base.c_str());
      return;
    }
    case Kind::Stop:
      if (v) api_->stop(v->engine);
      return;
    case Kind::Copy: {
      const uint32_t w = r.u32(), h = r.u32();
      // Every copy is answered: the game waits for it.
      if (!v || !r.whole() || w == 0 || h == 0 || w > wire::kMaxSide || h > wire::kMaxSide) {
        say(Kind::Pixels, id);
        return;
      }
      // Widened before multiplying, so the product is not computed in 32 bits.
      std::vector<uint32_t> pixels(std::size_t(w) * h);
      const bool ok = api_->copy(v->engine, pixels.data(), int(w), int(h)) != 0;
      // An empty body means failure; a picture is never empty, as both sides are at least 1. 600 x
      // 500 gives 300000 pixels, 1200000 bytes.
      say(Kind::Pixels, id,
          ok ? std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4) : std::string_view());
      return;
    }
    case Kind::Pointer: {
      const uint32_t kind = r.u32();
      const double x = r.f64(), y = r.f64();
      if (v && r.whole()) api_->pointer(v->engine, int(kind), x, y);
      return;
    }
    case Kind::Decision: {
      const uint32_t serial = r.u32(), answer = r.u32();
      // Stored without looking at v: the ask still waits for its serial when its view has been
      // destroyed.
      if (r.whole()) answers_[serial] = answer ? 1 : 0;
      return;
    }
    default: end(2);  // not a call of this table: the two programs are not of one build
  }
}

int WebHost::locationChanging(void* self, const char* uri) {
  auto* v = static_cast<View*>(self);
  // The view may be destroyed while the answer is awaited: only its id is used after.
  return v->owner->ask(v->id, 0, uri);
}

// Waits like locationChanging(); the 1 instead of 0 tells the game which question it is.
int WebHost::locationChange(void* self, const char* uri) {
  auto* v = static_cast<View*>(self);
  return v->owner->ask(v->id, 1, uri);
}

void WebHost::error(void* self, const char* uri, const char* text) {
  auto* v = static_cast<View*>(self);
  v->owner->say(Kind::Error, v->id, wire::BodyWriter().str(uri ? uri : "").str(text ? text : "").bytes());
}

void WebHost::complete(void* self) {
  auto* v = static_cast<View*>(self);
  v->owner->say(Kind::Complete, v->id);
}

void WebHost::title(void* self, const char* t) {
  auto* v = static_cast<View*>(self);
  v->owner->say(Kind::Title, v->id, wire::BodyWriter().str(t ? t : "").bytes());
}

void WebHost::terminated(void* self) {
  auto* v = static_cast<View*>(self);
  v->owner->say(Kind::Terminated, v->id);
}

}  // namespace zen
