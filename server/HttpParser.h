#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "HttpMessage.h"

namespace zen::server {

// What one request may hold. A request over any of them is refused whole.
struct HttpLimits {
  size_t headBytes = 16 * 1024;  // the request line and every header line
  size_t headerLines = 64;
  size_t bodyBytes = 64 * 1024;
};

// The head of a request read from the front of what a connection has received so far.
struct HttpHead {
  enum class State { Incomplete, Refused, Complete };
  State state = State::Incomplete;
  std::string why;        // of a refusal
  size_t headBytes = 0;   // of a complete head, with its blank line (and any blank lines before it)
  size_t bodyBytes = 0;   // from Content-Length
  bool keepAlive = true;
  bool expectContinue = false;
  HttpRequest request;    // method, path, query and headers; the path also of most refusals
};

// Strict HTTP/1.0 and 1.1: one request line, "Name: value" header lines, a body only by
// Content-Length. Chunked bodies, folded lines and anything malformed are refused, and so is
// a head that grows past the limits before it ends (found as soon as the bytes arrive).
HttpHead parseHttpHead(std::string_view received, const HttpLimits& limits);

}  // namespace zen::server
