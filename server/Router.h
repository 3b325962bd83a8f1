#pragma once
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "HttpMessage.h"

namespace zen::server {

// Routes by method and a pattern the whole path must match; the handler gets the pattern's
// groups. A path no route matches is answered 404.
class Router {
 public:
  using Handler = std::function<void(const HttpRequest&, const std::smatch&, HttpAnswer&)>;
  void get(const std::string& pattern, Handler handler) { add("GET", pattern, std::move(handler)); }
  void post(const std::string& pattern, Handler handler) { add("POST", pattern, std::move(handler)); }
  // False when nothing matched (the answer is then left alone).
  bool route(const HttpRequest& request, HttpAnswer& answer) const;

 private:
  void add(std::string method, const std::string& pattern, Handler handler);
  struct Route {
    std::string method;
    std::regex pattern;
    Handler handler;
  };
  std::vector<Route> routes_;
};

}  // namespace zen::server
