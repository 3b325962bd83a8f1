#pragma once
#include <map>
#include <vector>

#include "platform/net/HttpClient.h"

namespace zen {

// The test double: records every request and answers only when the test says, at the next
// tick (TickHooks) or at once through deliver().
class FakeHttpClient : public HttpClient {
 public:
  struct Sent {
    HttpRequestId id;
    HttpRequest request;
  };

  FakeHttpClient();
  ~FakeHttpClient() override;

  HttpRequestId post(const HttpRequest& request, std::function<void(const HttpReply&)> done) override;
  void cancel(HttpRequestId id) override;
  size_t pendingCount() const override { return open_.size(); }

  // Queues the answer of a request for the next tick.
  void reply(HttpRequestId id, HttpReply reply);
  // Shorthands: a completed reply with these variables and status, a transport error.
  void replyVariables(HttpRequestId id, const UrlVariables& vars, int32_t status = 200);
  void replyError(HttpRequestId id, HttpOutcome outcome = HttpOutcome::TransportError);
  // Delivers the queued answers now.
  void deliver();

  HttpRequestId lastId() const { return sent.empty() ? 0 : sent.back().id; }
  std::vector<Sent> sent;

 private:
  std::string hookName_;
  std::map<HttpRequestId, std::function<void(const HttpReply&)>> open_;
  std::vector<std::pair<HttpRequestId, HttpReply>> queued_;
  HttpRequestId nextId_ = 1;
};

}  // namespace zen
