/*
 * Sorts addresses by plain text matching into those the view loads, those opened outside and those
 * dropped. The order of the tests decides: the keyword comes first, so an address containing it
 * stays in the view even if it also begins like a store page. beforeMove() lets an unrecognised
 * address load, while afterMove() judges where the page has landed and sends it outside or drops
 * it. The keyword and prefixes are set at construction, and the decisions change no state.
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

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

std::string lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The store app's scheme as a web address: "http://" and what follows the scheme.
std::string rewriteStoreScheme(const std::string& url) {
  const std::size_t at = url.find(kStoreScheme);
  if (at == std::string::npos) return url;
  return "http://" + url.substr(at + std::string(kStoreScheme).size());
}

}  // namespace

std::vector<std::string> AdPageRules::defaultStorePrefixes() {
  return {"https://apps.apple.com/",  "http://apps.apple.com/",     "https://itunes.apple.com/",
          "http://itunes.apple.com/", "https://play.google.com/",   "http://play.google.com/"};
}

AdPageRules::AdPageRules(const std::string& keyword, std::vector<std::string> storePrefixes)
    : keyword_(keyword), stores_(std::move(storePrefixes)) {
  // The argument wins over the environment, and that over the defaults. A variable holding only
  // spaces yields no prefix and ends at the defaults too.
  if (stores_.empty()) {
    if (const char* env = std::getenv("ZENFALL_AD_STORE_PREFIXES"); env && *env) {
      std::istringstream in(env);
      for (std::string p; in >> p;) stores_.push_back(p);
    }
  }
  if (stores_.empty()) stores_ = defaultStorePrefixes();
}

// An empty keyword would be found in every address, so it is ruled out first.
bool AdPageRules::isAdPage(const std::string& url) const { return !keyword_.empty() && contains(url, keyword_); }

bool AdPageRules::isStore(const std::string& url) const {
  for (const auto& p : stores_)
    if (!p.empty() && startsWith(url, p)) return true;
  return false;
}

bool AdPageRules::mayOpenOutside(const std::string& url) const {
  if (isStore(url) || startsWith(url, kMarket)) return true;
  const std::size_t colon = url.find("://");
  const std::string scheme = colon == std::string::npos ? "" : lower(url.substr(0, colon));
  return scheme == "http" || scheme == "https";
}

AdPageRules::Decision AdPageRules::beforeMove(const std::string& url) const {
  if (isAdPage(url)) return {Action::Load, url, true};
  if (contains(url, "error.html")) return {Action::Load, url, false};
  const std::string target = rewriteStoreScheme(url);
  if (isStore(target)) return {Action::OpenWindow, target, false};
  if (startsWith(target, kMarket)) return {Action::OpenNoTarget, target, false};
  // Returns the address as it came; the rewritten form is used only when it matched.
  return {Action::Load, url, false};
}

AdPageRules::Decision AdPageRules::afterMove(const std::string& url) const {
  if (isAdPage(url)) return {Action::Load, url, true};
  if (contains(url, "error.html") || contains(url, "data:text") || contains(url, "about:blank"))
    return {Action::Load, url, false};
  return {mayOpenOutside(url) ? Action::OpenWindow : Action::Drop, url, false};
}

AdPageRules::ErrorDecision AdPageRules::onError(const std::string& errorText, const std::string& location,
                                                const std::string& title) const {
  if (contains(errorText, kStoreScheme)) return {ErrorAction::OpenWindow, rewriteStoreScheme(errorText)};
  if (!isAdPage(location)) return {ErrorAction::Ignore, ""};
  // Reached only for the server's own pages. One case-sensitive match in the title is enough to
  // blank the view, whatever the error text says.
  bool notFound = contains(errorText, "ERR_NAME_NOT_RESOLVED");
  for (const char* t : {"404", "Not", "Found", "not", "found", "見つかりません"})
    if (contains(title, t)) notFound = true;
  return {notFound ? ErrorAction::Blank : ErrorAction::Ignore, ""};
}

}  // namespace zen
