/*
 * Looks up single values in a parsed request, headers by exact match on stored names and query
 * parameters by scanning the raw query, where only the matched value is decoded.
 */
#include "HttpMessage.h"

#include "platform/net/UrlCodec.h"

namespace zen::server {

std::optional<std::string> HttpRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k == name) return v;
  return std::nullopt;
}

std::string HttpRequest::param(std::string_view name) const {
  std::string_view q = query;
  while (!q.empty()) {
    const size_t amp = q.find('&');
    const std::string_view piece = q.substr(0, amp);
    q = amp == std::string_view::npos ? std::string_view() : q.substr(amp + 1);
    const size_t eq = piece.find('=');
    // For "a&b=1&b=2", asking for "b" skips the bare "a" and returns "1"; names are compared
    // undecoded.
    if (eq == std::string_view::npos || piece.substr(0, eq) != name) continue;
    return UrlCodec::decode(piece.substr(eq + 1), true).value_or("");
  }
  return "";
}

}  // namespace zen::server
