/*
 * Reads form fields for the scripts, throwing BadInput for unfit ones. integer builds on text, and
 * text on optionalText, so the length check applies to all three.
 */
#include "Script.h"

#include <charconv>
#include <ctime>

namespace zen::server {

std::optional<std::string> ScriptCall::optionalText(const std::string& name, size_t maxBytes) const {
  auto v = form_.get(name);
  if (v && v->size() > maxBytes) throw BadInput(name + " is too long");
  return v;
}

std::string ScriptCall::text(const std::string& name, size_t maxBytes) const {
  auto v = optionalText(name, maxBytes);
  if (!v) throw BadInput(name + " is missing");
  return *v;
}

int64_t ScriptCall::integer(const std::string& name) const {
  std::string s = text(name, 20);
  int64_t out = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // from_chars accepts a minus but not a plus.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  // "12x" stops before e, and a value beyond int64_t sets ec; both are refused.
  if (b == e || ec != std::errc() || p != e) throw BadInput(name + " is not a whole number");
  return out;
}

std::string ScriptCall::nowText() const {
  // Milliseconds are dropped: 1999 gives second 1.
  std::time_t t = static_cast<std::time_t>(nowMs_ / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace zen::server
