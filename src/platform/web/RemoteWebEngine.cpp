/*
 * Serves the engine's function table by sending messages to a separate host process and turning
 * what comes back into calls on the views' ZenWebViewHost tables. Free entry functions forward
 * through one Remote object, which owns the process, its channel and the view records. start() and
 * copy() wait for an answer; the other calls are sent and return, and events reach the views in
 * pump(). A process that fails, stalls or breaks the protocol goes through lose(), after which
 * sends do nothing and the next pump() tells the views of the end.
 */
#include "platform/web/RemoteWebEngine.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Deadline.h"
#include "platform/base/Trace.h"
#include "platform/web/WebEngineHost.h"
#include "platform/web/WebEngineModule.h"
#include "platform/web/WebWire.h"

// The game's record of one view in the host.
struct ZenWebEngineView {
  uint32_t id = 0;
  // Held by value, so the caller's struct may go after create(); what self points to must live
  // until the view is destroyed.
  ZenWebViewHost host{};
  uint64_t damages = 0;  // the host's count of paints, as it last said
  // Kept apart from damages because a Damages message overwrites that count, and a resize added
  // there would be lost.
  uint64_t resizes = 0;  // resizes asked for here: each is a new picture at once
  bool toldEnd = false;  // its host's end has been reported to it
};

namespace zen {

namespace {

using wire::Kind;

// Views are handed out as raw pointers but owned here, so a pointer is good until destroy() or the
// end of this object.
class Remote {
 public:
  Remote();
  ~Remote();
  Remote(const Remote&) = delete;
  Remote& operator=(const Remote&) = delete;

  bool ready() const { return !modulePath_.empty() && !hostPath_.empty(); }
  pid_t pid() const { return host_ ? host_->pid() : 0; }

  int start();
  void pump();
  ZenWebEngineView* create(const ZenWebViewHost* host);
  void destroy(ZenWebEngineView* v);
  void resize(ZenWebEngineView* v, int w, int h);
  void loadUri(ZenWebEngineView* v, const char* uri);
  void loadHtml(ZenWebEngineView* v, const char* html, const char* base);
  void stop(ZenWebEngineView* v) { send(Kind::Stop, v->id); }
  int copy(ZenWebEngineView* v, uint32_t* out, int w, int h);
  void pointer(ZenWebEngineView* v, int kind, double x, double y);

 private:
  bool send(Kind kind, uint32_t view, std::string_view body = {});
  // Ends the host: it is gone, hung or broken.
  void lose(const std::string& why);
  bool handle(const wire::Message& m);
  ZenWebEngineView* find(uint32_t id) {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second.get();
  }
  void tellEnds();

  std::string modulePath_, hostPath_;
  // Null before start(), after a refused start and after lose(); code that may have called send()
  // or a view's handler must test it again before touching the channel.
  std::unique_ptr<WebEngineHost> host_;
  // Records sit behind unique_ptr, so the pointers callers hold stay put while other views come
  // and go.
  std::map<uint32_t, std::unique_ptr<ZenWebEngineView>> views_;
  // Events that came while a call waited for its answer: delivered by the next pump.
  std::deque<wire::Message> pending_;
  // Ids begin at 1; the Start message, which concerns no view, carries 0.
  uint32_t nextId_ = 1;
  bool started_ = false, startedOk_ = false, lost_ = false;
};

// The live engine, cleared when it is destroyed at the process's end: views the game destroys
// after that find it gone instead of a destroyed object.
constinit Remote* live = nullptr;

Remote& remote() {
  static Remote r;
  return r;
}

Remote::Remote() : modulePath_(WebEngineModule::path()) {
  // Without a module there is nothing to trace, but a module whose host program is missing leaves
  // a line saying so.
  if (!modulePath_.empty()) {
    hostPath_ = WebEngineModule::hostPath();
    if (hostPath_.empty()) Trace::line(std::string("web engine: no ") + WebEngineModule::kHostFileName + " beside the program");
  }
  live = this;
}

// Clearing live comes before the members are destroyed, so entries called from then on do not
// reach records that are being freed.
Remote::~Remote() { live = nullptr; }

int Remote::start() {
  if (started_) return startedOk_;
  // Set before the attempt, so a failed start is not tried again: later calls get the stored
  // result, which stays false.
  started_ = true;
  if (!ready()) return 0;
  host_ = WebEngineHost::start(hostPath_, modulePath_);
  if (!host_ || !send(Kind::Start, 0)) return 0;
  wire::Channel& ch = host_->channel();
  const Deadline deadline(RemoteWebEngine::kStartTimeoutMs);
  for (;;) {
    if (std::optional<wire::Message> m = ch.take()) {
      // The body is read before the kind is known; the values count for nothing until the kind and
      // whole() are checked below.
      wire::BodyReader r(m->body);
      const bool ok = r.u32() != 0;
      const std::string lines = r.str();
      if (m->kind() != Kind::Started || !r.whole()) {
        lose("answered its start with something else");
        return 0;
      }
      // Traces the answer's text line by line. With "a\n" the end is found at 1, "a" is traced and
      // at becomes 2, the size, so a final newline adds no empty line.
      for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        Trace::line(lines.substr(at, end - at));
        at = end + 1;
      }
      // A refusal is a proper answer, so the process is dropped without lose() and lost_ stays
      // false.
      if (!ok) host_.reset();
      startedOk_ = ok;
      return startedOk_;
    }
    if (ch.broken()) {
      lose("sent a broken message");
      return 0;
    }
    // Waits for what is left of one deadline, so a trickle of partial data cannot stretch the
    // start.
    const wire::Channel::Io io = ch.wait(deadline.msLeft());
    if (io != wire::Channel::Io::Ok) {
      lose(io == wire::Channel::Io::TimedOut ? "did not start in time" : "ended as it started");
      return 0;
    }
  }
}

bool Remote::send(Kind kind, uint32_t view, std::string_view body) {
  if (!host_) return false;
  const wire::Channel::Io io = host_->channel().send(kind, view, body, RemoteWebEngine::kCallTimeoutMs);
  if (io == wire::Channel::Io::Ok) return true;
  lose(io == wire::Channel::Io::TimedOut ? "did not take the game's call in time" : "ended");
  return false;
}

void Remote::lose(const std::string& why) {
  if (!host_) return;
  Trace::line("web engine: its process " + why + "; the web views show nothing from now on");
  // Destroying the host kills and reaps the process and takes its channel along; a Channel
  // reference held by a caller is dead after this.
  host_.reset();
  pending_.clear();
  // Handlers are not called from here, since this can run in the middle of any view's call; pump()
  // sees the flag and tells the views.
  lost_ = true;
}

void Remote::tellEnds() {
  // Ids are gathered first because a handler may destroy views, which would upset a loop over the
  // map itself.
  std::vector<uint32_t> ids;
  for (const auto& [id, v] : views_)
    if (!v->toldEnd) ids.push_back(id);
  for (uint32_t id : ids)
    if (ZenWebEngineView* v = find(id)) {  // an earlier view's handler may have destroyed it
      // Marked before the call: the handler may free v, and later pumps must not report the end
      // twice.
      v->toldEnd = true;
      const ZenWebViewHost h = v->host;
      h.terminated(h.self);
    }
}

void Remote::pump() {
  if (host_) {
    wire::Channel& ch = host_->channel();
    // A closed socket is noted but not acted on yet, so that messages already received can be
    // handled first.
    const bool closed = ch.receive() == wire::Channel::Io::Closed;
    // Bounded, so a flood of events cannot hold a frame; what is left comes next frame.
    for (int i = 0; i < 1000 && host_; ++i) {
      std::optional<wire::Message> m;
      if (!pending_.empty()) {
        // Messages set aside by copy() arrived before whatever is still in the channel, so taking
        // them first keeps the host's order.
        m = std::move(pending_.front());
        pending_.pop_front();
      } else if (std::optional<wire::Header> h = ch.front(); h && Kind(h->kind) == Kind::Pixels) {
        // copy() takes its own answer before returning, so a picture at the front here answers
        // nothing.
        lose("sent a picture that was not asked for");
        break;
      } else {
        m = ch.take();
      }
      if (!m) break;
      if (!handle(*m)) lose("sent a broken message");
    }
    if (host_ && ch.broken())
      lose("sent a broken message");
    else if (host_ && closed)
      lose("ended");  // what it said before it ended has been delivered
  }
  if (lost_) tellEnds();
}

// Returns false for a message that does not parse or is of an unexpected kind, and pump() then
// ends the host. One for a destroyed view is still checked, but calls no handler. Once a handler
// has run, v may be gone and is not used again.
bool Remote::handle(const wire::Message& m) {
  wire::BodyReader r(m.body);
  ZenWebEngineView* v = find(m.header.view);
  // A copy: the game may destroy the view from inside its handler.
  const ZenWebViewHost h = v ? v->host : ZenWebViewHost{};
  switch (m.kind()) {
    case Kind::Damages: {
      const uint64_t count = r.u64();
      if (!r.whole()) return false;
      if (v) v->damages = count;
      return true;
    }
    case Kind::Ask: {
      const uint32_t serial = r.u32(), which = r.u32();
      const std::string uri = r.str();
      if (!r.whole() || which > 1) return false;
      // A view already gone refuses: the engine drops what it would have done for it.
      int answer = 1;
      if (v) answer = which == 0 ? h.locationChanging(h.self, uri.c_str()) : h.locationChange(h.self, uri.c_str());
      // The serial goes back unchanged, and the id comes from the message because v may have been
      // freed by the handler. An answer is sent for a missing view too.
      send(Kind::Decision, m.header.view, wire::BodyWriter().u32(serial).u32(answer ? 1 : 0).bytes());
      return true;
    }
    case Kind::Error: {
      const std::string uri = r.str(), text = r.str();
      if (!r.whole()) return false;
      if (v) h.error(h.self, uri.c_str(), text.c_str());
      return true;
    }
    case Kind::Complete:
      if (!r.whole()) return false;
      if (v) h.complete(h.self);
      return true;
    case Kind::Title: {
      const std::string title = r.str();
      if (!r.whole()) return false;
      if (v) h.title(h.self, title.c_str());
      return true;
    }
    case Kind::Terminated:
      if (!r.whole()) return false;
      if (v) h.terminated(h.self);
      return true;
    default: return false;
  }
}

ZenWebEngineView* Remote::create(const ZenWebViewHost* host) {
  if (!host_) return nullptr;
  const uint32_t id = nextId_++;
  auto v = std::make_unique<ZenWebEngineView>();
  v->id = id;
  v->host = *host;
  // The record joins the map after the message is taken; on failure it is freed here and the
  // caller gets null.
  if (!send(Kind::Create, id)) return nullptr;
  ZenWebEngineView* out = v.get();
  views_.emplace(id, std::move(v));
  return out;
}

void Remote::destroy(ZenWebEngineView* v) {
  // The id is saved first because erasing frees v. Events still on their way for it will find no
  // view.
  const uint32_t id = v->id;
  views_.erase(id);
  send(Kind::Destroy, id);
}

void Remote::resize(ZenWebEngineView* v, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Counted before sending, so damages() moves at once, without waiting for the host to paint.
  ++v->resizes;
  send(Kind::Resize, v->id, wire::BodyWriter().u32(uint32_t(w)).u32(uint32_t(h)).bytes());
}

void Remote::loadUri(ZenWebEngineView* v, const char* uri) {
  send(Kind::LoadUri, v->id, wire::BodyWriter().str(uri ? uri : "").bytes());
}

void Remote::loadHtml(ZenWebEngineView* v, const char* html, const char* base) {
  send(Kind::LoadHtml, v->id, wire::BodyWriter().str(html ? html : "").str(base ? base : "").bytes());
}

void Remote::pointer(ZenWebEngineView* v, int kind, double x, double y) {
  send(Kind::Pointer, v->id, wire::BodyWriter().u32(uint32_t(kind)).f64(x).f64(y).bytes());
}

// Asks for the picture and waits for it. Other messages met on the way go to pending_, so no view
// handler runs inside a copy.
int Remote::copy(ZenWebEngineView* v, uint32_t* out, int w, int h) {
  if (!host_ || w <= 0 || h <= 0 || w > wire::kMaxSide || h > wire::kMaxSide) return 0;
  const uint32_t id = v->id;
  if (!send(Kind::Copy, id, wire::BodyWriter().u32(uint32_t(w)).u32(uint32_t(h)).bytes())) return 0;
  // Four bytes a pixel: 320 x 200 gives 256000. Widening before multiplying keeps the product out
  // of int range limits.
  const std::size_t size = std::size_t(w) * std::size_t(h) * 4;
  wire::Channel& ch = host_->channel();
  const Deadline deadline(RemoteWebEngine::kCallTimeoutMs);
  for (;;) {
    while (std::optional<wire::Header> head = ch.front()) {
      if (Kind(head->kind) == Kind::Pixels) {
        // Only the picture asked for, whole or not at all, is ever written into out.
        if (head->view != id || (head->size != 0 && head->size != size)) {
          lose("sent a picture that was not asked for");
          return 0;
        }
        const wire::Channel::Io io = ch.takeBodyInto(out, head->size, deadline.msLeft());
        if (io != wire::Channel::Io::Ok) {
          lose(io == wire::Channel::Io::TimedOut ? "did not send a picture in time" : "ended");
          return 0;
        }
        // An empty body means no picture this time: the copy fails but the host lives on.
        return head->size == size ? 1 : 0;
      }
      std::optional<wire::Message> m = ch.take();
      // A message that has not fully arrived ends the inner loop, and the wait below brings more
      // of it.
      if (!m) break;
      pending_.push_back(std::move(*m));
    }
    if (ch.broken()) {
      lose("sent a broken message");
      return 0;
    }
    // Small reads: the picture goes into out, not through the channel's buffer.
    const wire::Channel::Io io = ch.wait(deadline.msLeft(), 64 * 1024);
    if (io != wire::Channel::Io::Ok) {
      lose(io == wire::Channel::Io::TimedOut ? "did not answer a copy in time" : "ended");
      return 0;
    }
  }
}

// The table's entries: each finds the engine still there (a view may outlive it at the
// process's end) and leaves it be otherwise.
int startEntry() { return live ? live->start() : 0; }
void pumpEntry() {
  if (live) live->pump();
}
ZenWebEngineView* createEntry(const ZenWebViewHost* host) { return live && host ? live->create(host) : nullptr; }
void destroyEntry(ZenWebEngineView* v) {
  if (live && v) live->destroy(v);
}
void resizeEntry(ZenWebEngineView* v, int w, int h) {
  if (live && v) live->resize(v, w, h);
}
void loadUriEntry(ZenWebEngineView* v, const char* uri) {
  if (live && v) live->loadUri(v, uri);
}
void loadHtmlEntry(ZenWebEngineView* v, const char* html, const char* base) {
  if (live && v) live->loadHtml(v, html, base);
}
void stopEntry(ZenWebEngineView* v) {
  if (live && v) live->stop(v);
}
// Adds both counts, so either one moving means a new picture: 5 paints and 1 resize give 6, and
// the next paint reported gives 7. It reads the record alone and asks the host nothing.
uint64_t damagesEntry(ZenWebEngineView* v) { return live && v ? v->damages + v->resizes : 0; }
int copyEntry(ZenWebEngineView* v, uint32_t* out, int w, int h) { return live && v && out ? live->copy(v, out, w, h) : 0; }
void pointerEntry(ZenWebEngineView* v, int kind, double x, double y) {
  if (live && v) live->pointer(v, kind, x, y);
}

// Filled by position, so the order must match the fields of ZenWebEngineApi.
const ZenWebEngineApi kRemoteApi = {ZEN_WEB_ENGINE_API_VERSION, startEntry, pumpEntry, createEntry, destroyEntry,
                                    resizeEntry, loadUriEntry, loadHtmlEntry, stopEntry, damagesEntry, copyEntry,
                                    pointerEntry};

}  // namespace

// The first call builds the Remote and looks up the paths; no process is started until the table's
// start().
const ZenWebEngineApi* RemoteWebEngine::api() { return remote().ready() ? &kRemoteApi : nullptr; }

// Goes through live, not remote(), so asking does not create the engine.
pid_t RemoteWebEngine::hostPid() { return live ? live->pid() : 0; }

}  // namespace zen
