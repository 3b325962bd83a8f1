/*
 * Turns a script name and its fields into one POST through the platform's HTTP client and reduces
 * the reply to variables or nullopt before the caller sees it.
 */
#include "services/ServerRequest.h"

#include "core/Sys.h"
#include "platform/Services.h"

namespace zen {

std::string ServerRequest::url(const std::string& script) { return Sys::rankPHP() + script; }

std::optional<UrlVariables> ServerRequest::replyOf(const HttpReply& reply) {
  // Both tests are needed: a transfer can complete and still carry an error page.
  if (reply.outcome != HttpOutcome::Completed || reply.status != 200) return std::nullopt;
  return reply.variables;
}

HttpRequestId ServerRequest::send(const std::string& script, const UrlVariables& fields, Done done) {
  HttpRequest request;
  request.url = url(script);
  request.fields = fields;
  return Services::http().post(request, [done = std::move(done)](const HttpReply& reply) {
    if (done) done(replyOf(reply));
  });
}

}  // namespace zen
