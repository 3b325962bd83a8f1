#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/UrlCodec.h"

namespace zen {

// How a request ended. A reply of any status is Completed; the callers decide which statuses
// they treat as failures.
enum class HttpOutcome {
  Completed,       // a reply arrived: status, body and (when they parse) variables are set
  TransportError,  // no reply: no connection, reset, timeout, too large...
  SecurityError,   // refused for security reasons: TLS, certificate, a scheme other than http(s)
};

struct HttpReply {
  HttpOutcome outcome = HttpOutcome::TransportError;
  int32_t status = 0;  // 0 when no reply arrived
  std::string body;
  // The body read as URL-encoded variables; nullopt when it does not parse.
  std::optional<UrlVariables> variables;
  std::string errorText;  // for the debug trace
};

struct HttpRequest {
  std::string url;
  UrlVariables fields;  // sent as an application/x-www-form-urlencoded body
  double timeoutSeconds = 15;
};

using HttpRequestId = int64_t;

// POSTs URL-encoded variables. Every request ends with exactly one call of its callback, on the
// game's thread between frames (never inside post()); a cancelled request calls nothing.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpRequestId post(const HttpRequest& request, std::function<void(const HttpReply&)> done) = 0;
  virtual void cancel(HttpRequestId id) = 0;
  virtual size_t pendingCount() const = 0;
};

}  // namespace zen
