/*
 * Turns the bytes at the front of a connection's buffer into a request head, or reports that more
 * bytes are needed or that the head is refused. It first finds the blank line that ends the head,
 * then checks the request line and the headers, and last reads the headers that decide body length
 * and connection reuse. No state is kept between calls: the caller passes the buffer again when
 * more has arrived, and removes headBytes from it itself.
 */
#include "HttpParser.h"

#include <algorithm>
#include <cctype>

namespace zen::server {
namespace {

bool tokenChar(unsigned char c) {
  if (std::isalnum(c)) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(char(c)) != std::string_view::npos;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The token must be given in lower case. For "Upgrade, Close" and "close", the second piece is
// trimmed and lowered before it matches.
bool hasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (lower(trim(list.substr(0, comma))) == token) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Takes the head by value, so whatever was parsed before the refusal, such as the path, stays in
// it for the log.
HttpHead refused(HttpHead h, const char* why) {
  h.state = HttpHead::State::Refused;
  h.why = why;
  return h;
}

}  // namespace

HttpHead parseHttpHead(std::string_view received, const HttpLimits& limits) {
  HttpHead h;
  // Blank lines before a request are skipped, as after a body some clients send one.
  size_t start = 0;
  while (start < received.size() && (received[start] == '\r' || received[start] == '\n')) ++start;
  // Counts bytes, not lines: four CRLF pairs pass, a ninth byte is refused.
  if (start > 8) return refused(h, "blank lines");
  std::string_view rest = received.substr(start);
  size_t end = std::string_view::npos;
  size_t lines = 0;
  for (size_t pos = 0;;) {
    const size_t nl = rest.find('\n', pos);
    if (nl == std::string_view::npos) break;
    const size_t len = nl - pos;
    // A line of nothing (or of a lone CR) ends the head.
    if (pos > 0 && (len == 0 || (len == 1 && rest[pos] == '\r'))) {
      end = nl + 1;
      break;
    }
    // The extra one is the request line: with a limit of 64, the 66th line before the blank one is
    // refused.
    if (++lines > limits.headerLines + 1) return refused(h, "too many header lines");
    pos = nl + 1;
  }
  if (end == std::string_view::npos) {
    // Without this check a head that never ends would stay Incomplete while the buffer grows.
    if (rest.size() > limits.headBytes) return refused(h, "head over its limit");
    return h;
  }
  if (end > limits.headBytes) return refused(h, "head over its limit");
  h.headBytes = start + end;

  std::vector<std::string_view> lineViews;
  for (size_t p = 0; p < end;) {
    size_t nl = rest.find('\n', p);
    std::string_view line = rest.substr(p, nl - p);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lineViews.push_back(line);
    p = nl + 1;
  }
  // At least the request line is left, since the scan above accepts a blank line only after
  // another line.
  lineViews.pop_back();  // the blank line

  // The request line: METHOD SP target SP version.
  const std::string_view first = lineViews.front();
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6; a third space anywhere refuses the line.
  const size_t sp1 = first.find(' ');
  const size_t sp2 = sp1 == std::string_view::npos ? sp1 : first.find(' ', sp1 + 1);
  if (sp2 == std::string_view::npos || first.find(' ', sp2 + 1) != std::string_view::npos)
    return refused(h, "malformed request line");
  const std::string_view method = first.substr(0, sp1);
  const std::string_view target = first.substr(sp1 + 1, sp2 - sp1 - 1);
  const std::string_view version = first.substr(sp2 + 1);
  if (method.empty() || !std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    return refused(h, "malformed request line");
  if (target.empty() || target.front() != '/' ||
      !std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
    return refused(h, "malformed request line");
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return refused(h, "unsupported version");
  h.request.method = std::string(method);
  const size_t q = target.find('?');
  h.request.path = std::string(target.substr(0, q));
  if (q != std::string_view::npos) h.request.query = std::string(target.substr(q + 1));

  bool lengthSeen = false;
  for (size_t i = 1; i < lineViews.size(); ++i) {
    const std::string_view line = lineViews[i];
    const size_t colon = line.find(':');
    // A folded line is refused here for want of a colon, or just below because its leading space
    // is no token character.
    if (colon == 0 || colon == std::string_view::npos) return refused(h, "malformed header");
    const std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), [](char c) { return tokenChar(static_cast<unsigned char>(c)); }))
      return refused(h, "malformed header");
    const std::string_view value = trim(line.substr(colon + 1));
    if (std::any_of(value.begin(), value.end(), [](char c) {
          const auto u = static_cast<unsigned char>(c);
          return (u < 0x20 && u != '\t') || u == 0x7F;
        }))
      return refused(h, "malformed header");
    h.request.headers.emplace_back(lower(name), std::string(value));
  }

  for (const auto& [name, value] : h.request.headers) {
    if (name == "transfer-encoding") return refused(h, "transfer encoding");
    if (name == "content-length") {
      // Eighteen digits stay below 2^64, so stoull cannot overflow, and the digit test keeps it
      // from throwing on other text.
      if (value.empty() || value.size() > 18 ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return refused(h, "malformed content length");
      const size_t n = std::stoull(value);
      // A repeated length is accepted when it has the same value; differing ones would leave the
      // end of the body ambiguous.
      if (lengthSeen && n != h.bodyBytes) return refused(h, "two content lengths");
      lengthSeen = true;
      h.bodyBytes = n;
    }
  }
  if (h.bodyBytes > limits.bodyBytes) return refused(h, "body over its limit");
  const auto connection = h.request.header("connection");
  // HTTP/1.1 stays open unless told "close"; HTTP/1.0 closes unless told "keep-alive".
  h.keepAlive = version == "HTTP/1.1" ? !(connection && hasToken(*connection, "close"))
                                      : (connection && hasToken(*connection, "keep-alive"));
  const auto expect = h.request.header("expect");
  h.expectContinue = expect && lower(*expect) == "100-continue";
  h.state = HttpHead::State::Complete;
  return h;
}

}  // namespace zen::server
