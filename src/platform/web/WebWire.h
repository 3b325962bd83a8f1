#pragma once
// What the game and its web host say to each other over their socket: the engine table's
// calls one way, its events the other, each a fixed header and a body. Both programs build
// this file; it depends on nothing else of the game.
#include <stdint.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace zen::wire {

enum class Kind : uint32_t {
  // game to host
  Start = 1,   // reply: Started
  Create,      // the view's id is the game's: no reply
  Destroy,
  Resize,      // u32 width, u32 height
  LoadUri,     // str uri
  LoadHtml,    // str html, str base
  Stop,
  Copy,        // u32 width, u32 height; reply: Pixels
  Pointer,     // u32 kind, f64 x, f64 y
  Decision,    // u32 serial, u32 answer: the game's answer to an Ask
  // host to game
  Started = 64,  // u32 ok, str trace lines
  Damages,       // u64 the engine's count of paints
  Ask,           // u32 serial, u32 which (0 changing, 1 change), str uri
  Error,         // str uri, str text
  Complete,
  Title,         // str title
  Terminated,
  Pixels,        // width x height premultiplied pixels, or nothing when the copy failed
};

struct Header {
  uint32_t kind = 0;
  uint32_t view = 0;
  uint32_t size = 0;  // of the body that follows
};

// The largest body either side accepts, but for the pixels the game asked for.
constexpr uint32_t kMaxBody = 4u << 20;
// The largest picture a copy may ask for, each way (the tallest slot is a whole screen).
constexpr int kMaxSide = 8192;

struct Message {
  Header header;
  std::string body;
  Kind kind() const { return Kind(header.kind); }
};

// A body being written: numbers in this machine's order (both ends are one machine), strings
// with their length first.
class BodyWriter {
 public:
  BodyWriter& u32(uint32_t v) { return raw(v); }
  BodyWriter& u64(uint64_t v) { return raw(v); }
  BodyWriter& f64(double v) { return raw(v); }
  BodyWriter& str(std::string_view s);
  const std::string& bytes() const { return bytes_; }

 private:
  template <class T>
  BodyWriter& raw(T v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
  std::string bytes_;
};

// A body being read. Reading past its end, or a string longer than what is left, makes it
// bad; whole() says the body held exactly what was read from it.
class BodyReader {
 public:
  explicit BodyReader(std::string_view body) : body_(body) {}
  uint32_t u32() { return raw<uint32_t>(); }
  uint64_t u64() { return raw<uint64_t>(); }
  double f64() { return raw<double>(); }
  std::string str();
  bool whole() const { return ok_ && pos_ == body_.size(); }

 private:
  // 0 when the body has too little left (and the reader is bad from then on).
  template <class T>
  T raw() {
    T v;
    take(&v, sizeof v);
    return v;
  }
  bool take(void* out, std::size_t n);
  std::string_view body_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// One end of the socket, non-blocking. Writing never stops reading: while the other side's
// buffer is full, what it sends is read in, so two ends writing at once cannot block each
// other. Owns the descriptor.
class Channel {
 public:
  explicit Channel(int fd);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  enum class Io { Ok, Closed, TimedOut };
  // Writes a whole message, within timeoutMs (negative: no limit).
  Io send(Kind kind, uint32_t view, std::string_view body = {}, int timeoutMs = -1);
  // Reads whatever has arrived, without waiting (at most about maxBytes).
  Io receive(std::size_t maxBytes = std::size_t(1) << 20);
  // Waits until something arrives, within timeoutMs (negative: no limit), and reads it.
  Io wait(int timeoutMs, std::size_t maxBytes = std::size_t(1) << 20);
  // The header at the front, once all of it has arrived.
  std::optional<Header> front() const;
  // Takes the first whole message out; nothing while it has not all arrived, or when its
  // header is bad (too large a body: see broken()).
  std::optional<Message> take();
  // Takes the body of the message at the front, size bytes, straight into out, waiting for it
  // within timeoutMs; the header has been read with front().
  Io takeBodyInto(void* out, std::size_t size, int timeoutMs);
  // The other side sent something no message can be.
  bool broken() const { return broken_; }
  int fd() const { return fd_; }

 private:
  Io readSome(std::size_t max);
  void dropTaken();
  int fd_;
  std::string in_;
  std::size_t inStart_ = 0;  // what of in_ is taken already
  bool broken_ = false;
};

}  // namespace zen::wire
