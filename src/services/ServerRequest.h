#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

namespace zen {

// One POST to a script of the game server (Sys::rankPHP() + script), its fields URL-encoded,
// its reply read as URL-encoded variables. Shared by the correction form, the notices and the
// leaderboard.
class ServerRequest {
 public:
  // The reply's variables, or nullopt when the request failed: a transfer error, a security
  // refusal, a status of 404 or 503, or any other status but 200, or a body that does not read
  // as variables. Called once, on the game's thread between frames.
  using Done = std::function<void(const std::optional<UrlVariables>& reply)>;

  static HttpRequestId send(const std::string& script, const UrlVariables& fields, Done done);
  static std::string url(const std::string& script);
  // What send hands to its callback for one reply.
  static std::optional<UrlVariables> replyOf(const HttpReply& reply);
};

}  // namespace zen
