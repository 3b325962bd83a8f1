/*
 * Stands in for a network: post() files each callback under a fresh id, the reply calls only queue
 * answers, and deliver(), run by the tick hook or by hand, pairs the two by id.
 */
#include "platform/net/FakeHttpClient.h"

#include "platform/base/TickHooks.h"

namespace zen {

FakeHttpClient::FakeHttpClient() {
  // The count gives each instance its own hook name, so destroying one client does not remove
  // another's hook.
  static int instances = 0;
  hookName_ = "zen.fakehttp." + std::to_string(++instances);
  TickHooks::add(hookName_, [this] { deliver(); });
}

FakeHttpClient::~FakeHttpClient() { TickHooks::remove(hookName_); }

HttpRequestId FakeHttpClient::post(const HttpRequest& request, std::function<void(const HttpReply&)> done) {
  HttpRequestId id = nextId_++;
  sent.push_back({id, request});
  open_[id] = std::move(done);
  return id;
}

void FakeHttpClient::cancel(HttpRequestId id) {
  open_.erase(id);
  std::erase_if(queued_, [id](const auto& q) { return q.first == id; });
}

void FakeHttpClient::reply(HttpRequestId id, HttpReply r) {
  // A body that does not parse leaves variables empty, yet the reply stays Completed.
  if (r.outcome == HttpOutcome::Completed && !r.variables) r.variables = UrlCodec::decodeForm(r.body);
  queued_.emplace_back(id, std::move(r));
}

void FakeHttpClient::replyVariables(HttpRequestId id, const UrlVariables& vars, int32_t status) {
  HttpReply r;
  r.outcome = HttpOutcome::Completed;
  r.status = status;
  r.body = UrlCodec::encodeForm(vars);
  r.variables = vars;
  reply(id, std::move(r));
}

void FakeHttpClient::replyError(HttpRequestId id, HttpOutcome outcome) {
  HttpReply r;
  r.outcome = outcome;
  r.errorText = "scripted failure";
  reply(id, std::move(r));
}

void FakeHttpClient::deliver() {
  // Taking the batch out first lets a callback queue further replies; they wait for the next
  // deliver().
  auto due = std::move(queued_);
  queued_.clear();
  for (auto& [id, r] : due) {
    auto it = open_.find(id);
    if (it == open_.end()) continue;  // cancelled or answered already: one answer per request
    auto done = std::move(it->second);
    open_.erase(it);
    if (done) done(r);
  }
}

}  // namespace zen
