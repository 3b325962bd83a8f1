#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"

namespace zen {

// The desktop HTTP client: libcurl's multi interface, advanced once per tick from the frame
// loop (TickHooks), so transfers never block the game and replies arrive between frames.
class CurlHttpClient : public HttpClient {
 public:
  // Larger replies end as transport errors rather than filling memory.
  static constexpr size_t kMaxReplyBytes = 4u << 20;

  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId post(const HttpRequest& request, std::function<void(const HttpReply&)> done) override;
  void cancel(HttpRequestId id) override;
  size_t pendingCount() const override { return transfers_.size() + refused_.size(); }

  // Advances every transfer and delivers finished ones (the tick hook calls this).
  void poll();

  // Which outcome a libcurl result code stands for (CURLE_OK is Completed).
  static HttpOutcome classify(int curlCode);

 private:
  struct Transfer;
  struct MultiCloser {
    void operator()(void* m) const;
  };
  void finish(Transfer& t, int curlCode, std::vector<std::pair<std::function<void(const HttpReply&)>, HttpReply>>& out);

  std::unique_ptr<void, MultiCloser> multi_;
  std::string hookName_;
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  // Requests refused before any transfer (bad scheme): answered at the next poll.
  std::vector<std::pair<HttpRequestId, std::pair<std::function<void(const HttpReply&)>, HttpReply>>> refused_;
};

}  // namespace zen
