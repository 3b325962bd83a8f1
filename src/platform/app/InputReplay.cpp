#include "platform/app/InputReplay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/base/ShownText.h"

namespace zen {
namespace {

// The whole word must be consumed, so "12x" fails; so does "+5", since from_chars takes no plus
// sign.
template <class T>
bool number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

bool InputReplay::parse(const std::string& text, std::string& error) {
  std::vector<PointerEvent> parsed;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string w[5];
    int n = 0;
    while (n < 5 && words >> w[n]) ++n;
    if (n == 0 || w[0][0] == '#') continue;
    PointerEvent e;
    bool ok = n == 4 && number(w[0], e.frame) && e.frame >= 0 && number(w[2], e.x) &&
              number(w[3], e.y) && std::isfinite(e.x) && std::isfinite(e.y);
    if (ok && w[1] == "down") e.kind = Kind::Down;
    else if (ok && w[1] == "move") e.kind = Kind::Move;
    else if (ok && w[1] == "up") e.kind = Kind::Up;
    else ok = false;
    if (!ok) {
      error = "line " + std::to_string(lineNo) + ": expected 'FRAME down|move|up X Y', got '" +
              shownText(line) + "'";
      return false;
    }
    parsed.push_back(e);
  }
  events_ = std::move(parsed);
  // Frames may come in any order in the file; the index keeps file order within a frame.
  byFrame_.resize(events_.size());
  for (std::size_t i = 0; i < byFrame_.size(); ++i) byFrame_[i] = i;
  std::stable_sort(byFrame_.begin(), byFrame_.end(),
                   [this](std::size_t a, std::size_t b) { return events_[a].frame < events_[b].frame; });
  return true;
}

bool InputReplay::load(const std::string& path, std::string& error) {
  const std::string shown = shownText(path);
  // Not blocking in the open: a FIFO no one writes to reads as an empty script instead of
  // holding the run before its first tick for ever. One with a writer is read to its end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = "cannot read " + shown + ": " + std::strerror(errno);
    return false;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    error = "cannot read " + shown + ": " + std::strerror(S_ISDIR(st.st_mode) ? EISDIR : errno);
    return false;
  }
  const std::string tooLarge = shown + ": more than " + std::to_string(kMaxBytes >> 20) + " MB; an input script holds at most that";
  if (S_ISREG(st.st_mode) && st.st_size > off_t(kMaxBytes)) {
    error = tooLarge;
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Read through the limit, never past it: a device (/dev/zero) or a pipe may never end.
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + shown + ": " + std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    if (text.size() + std::size_t(n) > kMaxBytes) {
      error = tooLarge;
      return false;
    }
    text.append(buf, std::size_t(n));
  }
  if (!parse(text, error)) {
    error = shown + ": " + error;
    return false;
  }
  return true;
}

std::vector<InputReplay::PointerEvent> InputReplay::eventsAt(int frame) const {
  auto first = std::lower_bound(byFrame_.begin(), byFrame_.end(), frame,
                                [this](std::size_t i, int f) { return events_[i].frame < f; });
  std::vector<PointerEvent> out;
  for (auto it = first; it != byFrame_.end() && events_[*it].frame == frame; ++it) out.push_back(events_[*it]);
  return out;
}

}  // namespace zen
