#include "platform/app/InputReplay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace zen {
namespace {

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
              line + "'";
      return false;
    }
    parsed.push_back(e);
  }
  events_ = std::move(parsed);
  return true;
}

bool InputReplay::load(const std::string& path, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  if (!parse(ss.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::vector<InputReplay::PointerEvent> InputReplay::eventsAt(int frame) const {
  std::vector<PointerEvent> out;
  for (const auto& e : events_)
    if (e.frame == frame) out.push_back(e);
  return out;
}

}  // namespace zen
