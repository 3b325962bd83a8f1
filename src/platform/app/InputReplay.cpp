/*
 * Reads a pointer script into a list in file order and sorts a separate list of indices by frame.
 * Loading reads the whole file and hands its text to the parser; the per-frame query then searches
 * the index. A script that fails to load or parse leaves the events held before it untouched.
 */
#include "platform/app/InputReplay.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <sstream>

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
    // Five slots for a four-word format: a fifth word makes n 5, so the line is refused rather
    // than its tail ignored.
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
              line + "'";
      return false;
    }
    parsed.push_back(e);
  }
  events_ = std::move(parsed);
  // Frames may come in any order in the file; the index keeps file order within a frame.
  byFrame_.resize(events_.size());
  for (std::size_t i = 0; i < byFrame_.size(); ++i) byFrame_[i] = i;
  // Stability keeps a down and an up of one frame in the order written. Frames 5, 2, 5 give the
  // index 1, 0, 2.
  std::stable_sort(byFrame_.begin(), byFrame_.end(),
                   [this](std::size_t a, std::size_t b) { return events_[a].frame < events_[b].frame; });
  return true;
}

bool InputReplay::load(const std::string& path, std::string& error) {
  std::error_code ec;
  // Opening a directory as a stream succeeds on some systems, so it is ruled out first.
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + path + ": Is a directory";
    return false;
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  if (f.bad()) {
    error = "cannot read " + path;
    return false;
  }
  if (!parse(ss.str(), error)) {
    error = path + ": " + error;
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
