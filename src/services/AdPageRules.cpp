/*
 * Sorts addresses and load errors into decisions for a web view that shows one advertisement page,
 * and carries out none of them itself. beforeMove() judges an address about to load, afterMove()
 * one already reached, and onError() a failed load. All three rely on isAdPage(), which compares
 * an address with the origin that the constructor splits from base and keyword.
 */
#include "services/AdPageRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace zen {

namespace {

constexpr const char* kStoreScheme = "itms-appss://";
constexpr const char* kMarket = "market://details";

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// tolower() is undefined for negative values other than EOF, hence the unsigned char.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The store app's scheme as a web address: "http://" and what follows the scheme.
std::string rewriteStoreScheme(const std::string& url) {
  // Searched for anywhere in the text, since onError() passes a whole message; what stands before
  // the scheme is dropped.
  const std::size_t at = url.find(kStoreScheme);
  if (at == std::string::npos) return url;
  return "http://" + url.substr(at + std::string(kStoreScheme).size());
}

}  // namespace

const char* AdPageRules::kBlankPage = "<html><body style=\"background-color:#FFFFFF\"></body></html>";

std::vector<std::string> AdPageRules::defaultStorePrefixes() {
  return {"https://apps.apple.com/",  "http://apps.apple.com/",     "https://itunes.apple.com/",
          "http://itunes.apple.com/", "https://play.google.com/",   "http://play.google.com/"};
}

AdPageRules::AdPageRules(const std::string& base, const std::string& keyword, std::vector<std::string> storePrefixes)
    : base_(split(base + keyword)), stores_(std::move(storePrefixes)) {
  // A list passed in wins, then the environment variable, split at white space, then the defaults.
  // A variable holding only spaces adds nothing and falls through to them.
  if (stores_.empty()) {
    if (const char* env = std::getenv("ZENFALL_AD_STORE_PREFIXES"); env && *env) {
      std::istringstream in(env);
      for (std::string p; in >> p;) stores_.push_back(p);
    }
  }
  if (stores_.empty()) stores_ = defaultStorePrefixes();
}

// Scheme and host are lowered but the path keeps its case, so isAdPage() is case-sensitive there.
// A port stays part of the host. Without "://" nothing is filled in, and isAdPage() finds no
// match.
AdPageRules::Origin AdPageRules::split(const std::string& url) {
  Origin o;
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return o;
  o.scheme = lower(url.substr(0, colon));
  const std::size_t hostStart = colon + 3;
  const std::size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string authority = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  // A user part ("user@") would let an address name one host and go to another.
  o.host = authority.find('@') != std::string::npos ? "@" : lower(authority);
  if (pathStart == std::string::npos) {
    o.path = "/";
  } else {
    const std::size_t end = url.find_first_of("?#", pathStart);
    // A path of /Ad?x=1 is kept as /Ad; a query right after the host gives "/".
    o.path = url[pathStart] == '/' ? url.substr(pathStart, end == std::string::npos ? std::string::npos : end - pathStart)
                                   : "/";
  }
  return o;
}

bool AdPageRules::isAdPage(const std::string& url) const {
  if (base_.scheme.empty()) return false;
  const Origin o = split(url);
  if (o.scheme != base_.scheme || o.host != base_.host) return false;
  if (!startsWith(o.path, base_.path)) return false;
  // "/app_ad/Zenfall" itself, or a path under it; not "/app_ad/Zenfallen".
  return o.path.size() == base_.path.size() || o.path[base_.path.size()] == '/' || base_.path.back() == '/';
}

bool AdPageRules::isStore(const std::string& url) const {
  // These are plain, case-sensitive prefixes: one without a closing slash after the host would
  // also match longer host names. An empty one would match everything, so it is skipped.
  for (const auto& p : stores_)
    if (!p.empty() && startsWith(url, p)) return true;
  return false;
}

bool AdPageRules::mayOpenOutside(const std::string& url) const {
  if (isStore(url) || startsWith(url, kMarket)) return true;
  const std::string scheme = split(url).scheme;
  return scheme == "http" || scheme == "https";
}

AdPageRules::Decision AdPageRules::beforeMove(const std::string& url) const {
  const bool own = isAdPage(url);
  if (own) return {Action::Load, url, true};
  if (contains(url, "error.html")) return {Action::Load, url, false};
  // The default prefixes include http forms, so an address rewritten from the store scheme can
  // match them. If the result matches no rule, the original address is loaded.
  const std::string target = rewriteStoreScheme(url);
  if (isStore(target)) return {Action::OpenWindow, target, false};
  if (startsWith(target, kMarket)) return {Action::OpenNoTarget, target, false};
  return {Action::Load, url, false};
}

AdPageRules::Decision AdPageRules::afterMove(const std::string& url) const {
  if (isAdPage(url)) return {Action::Load, url, true};
  if (contains(url, "error.html") || contains(url, "data:text") || contains(url, "about:blank"))
    return {Action::Load, url, false};
  // An address that is neither http nor https and has no store or market prefix, such as an ftp
  // one, is dropped.
  return {mayOpenOutside(url) ? Action::OpenWindow : Action::Drop, url, false};
}

AdPageRules::ErrorDecision AdPageRules::onError(const std::string& errorText, const std::string& location,
                                                const std::string& title) const {
  // Comes before the page check, so a failed store link opens whatever page the view is on.
  if (contains(errorText, kStoreScheme)) return {ErrorAction::OpenWindow, rewriteStoreScheme(errorText)};
  if (!isAdPage(location)) return {ErrorAction::Ignore, ""};
  bool notFound = contains(errorText, "ERR_NAME_NOT_RESOLVED");
  for (const char* t : {"404", "Not", "Found", "not", "found", "見つかりません"})
    if (contains(title, t)) notFound = true;
  return {notFound ? ErrorAction::Blank : ErrorAction::Ignore, ""};
}

}  // namespace zen
