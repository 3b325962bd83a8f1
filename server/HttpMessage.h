#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zen::server {

// One request as the server's handlers see it: complete, its body read in full.
struct HttpRequest {
  std::string method;
  std::string path;   // the target up to its '?', as sent (not percent-decoded)
  std::string query;  // after the '?', without it
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  std::string address;  // the peer's IP address as text
  size_t worker = 0;    // which of the server's workers answers it, from 0

  // The first header of that name (give it in lower case).
  std::optional<std::string> header(std::string_view name) const;
  // A query parameter, percent-decoded; empty when absent or undecodable.
  std::string param(std::string_view name) const;
};

// What a handler answers. Only the status, the type and the body reach the client, with
// any extra headers; `why` is for the log line of a refusal.
struct HttpAnswer {
  int status = 404;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string why;

  void content(std::string text, std::string type) {
    body = std::move(text);
    contentType = std::move(type);
  }
};

}  // namespace zen::server
