/*
 * Tries the routes in the order they were added and runs the first that matches; the status is set
 * to 200 beforehand, so the handler can still change it.
 */
#include "Router.h"

namespace zen::server {

void Router::add(std::string method, const std::string& pattern, Handler handler) {
  routes_.push_back({std::move(method), std::regex(pattern), std::move(handler)});
}

bool Router::route(const HttpRequest& request, HttpAnswer& answer) const {
  for (const Route& r : routes_) {
    std::smatch m;
    if (r.method != request.method || !std::regex_match(request.path, m, r.pattern)) continue;
    answer.status = 200;
    r.handler(request, m, answer);
    return true;
  }
  return false;
}

}  // namespace zen::server
