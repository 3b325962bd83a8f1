/*
 * Decides whether an address may leave the program and hands it to the system. open() first asks
 * allows(), which rejects odd characters and then looks the lower-case scheme up in a set; only
 * then does the launcher run. The recording opener skips that check and answers from its own
 * tables.
 */
#include "platform/web/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/base/Trace.h"

namespace zen {

std::string DesktopUrlOpener::schemeOf(const std::string& url) {
  auto colon = url.find(':');
  // A colon at the start is ruled out here, so s[0] below exists. "Mailto:x" gives "mailto";
  // "3d:x" and "a/b:c" give "".
  if (colon == std::string::npos || colon == 0) return "";
  std::string s = url.substr(0, colon);
  // RFC 3986: a letter, then letters, digits, "+", "-" or ".".
  if (!std::isalpha(static_cast<unsigned char>(s[0]))) return "";
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "";
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

DesktopUrlOpener::DesktopUrlOpener(std::function<int(const char*)> launch) : launch_(std::move(launch)) {
  if (!launch_) launch_ = [](const char* url) { return SDL_OpenURL(url); };
}

void DesktopUrlOpener::allowScheme(const std::string& scheme) {
  std::string s = scheme;
  // Stored in lower case because schemeOf() returns lower case and the lookup is exact.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  schemes_.insert(s);
}

bool DesktopUrlOpener::allows(const std::string& url) const {
  // Control characters and spaces have no place in an address handed to another program.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7F || c == ' ') return false;
  // An address without a scheme looks up "", which is not in the default set.
  return schemes_.count(schemeOf(url)) != 0;
}

bool DesktopUrlOpener::open(const std::string& url, bool) {
  if (!allows(url)) {
    Trace::line("open: refused address " + url);
    return false;
  }
  if (launch_(url.c_str()) != 0) {
    Trace::line("open: the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool RecordingUrlOpener::open(const std::string& url, bool newWindow) {
  opened.push_back({url, newWindow});
  // The address is recorded whatever the answer. Keys must be lower case to match.
  auto it = resultForScheme.find(DesktopUrlOpener::schemeOf(url));
  return it != resultForScheme.end() ? it->second : result;
}

}  // namespace zen
