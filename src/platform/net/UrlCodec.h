#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zen {

// Variables of a URL-encoded form (a request body or a reply): names with text values, in the
// order they came. Order carries no meaning to the game; a repeated name answers its first value.
class UrlVariables {
 public:
  UrlVariables() = default;
  UrlVariables(std::initializer_list<std::pair<std::string, std::string>> init) : entries_(init) {}

  // Replaces the value of an existing name, else appends.
  void set(const std::string& name, std::string value);
  // Appends without looking for the name (the caller knows it is new).
  void append(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }
  std::optional<std::string> get(const std::string& name) const;
  bool has(const std::string& name) const { return get(name).has_value(); }
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool operator==(const UrlVariables&) const = default;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// Percent-encoding of UTF-8 text: every byte but the unreserved A-Z a-z 0-9 - . _ ~ becomes %XX
// (upper-case hex). Shared by the HTTP client, the share addresses and the game server.
class UrlCodec {
 public:
  static std::string encode(std::string_view text);
  // Strict: nullopt for a '%' not followed by two hex digits, for a decoded NUL byte and for a
  // result that is not valid UTF-8. With plusAsSpace (form bodies) '+' means a space.
  static std::optional<std::string> decode(std::string_view text, bool plusAsSpace = false);

  // name=value pairs joined by '&', both sides encoded.
  static std::string encodeForm(const UrlVariables& vars);
  // The reverse; nullopt when any piece lacks its '=', has an empty name or a malformed name or
  // value. Empty pieces ("a=1&&b=2", a trailing '&') are skipped.
  static std::optional<UrlVariables> decodeForm(std::string_view body);
};

}  // namespace zen
