/*
 * Converts between ordered variables and form text. encodeForm() escapes names and values through
 * encode(), so the only bare '&' and '=' are separators. decodeForm() relies on that: it cuts at
 * the separators first and decodes the pieces after, and one bad piece fails the whole body.
 */
#include "platform/net/UrlCodec.h"

#include <unordered_set>

#include "platform/base/Utf16.h"

namespace zen {

void UrlVariables::set(const std::string& name, std::string value) {
  // Only the first match changes, the same entry get() answers with.
  for (auto& [n, v] : entries_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  entries_.emplace_back(name, std::move(value));
}

std::optional<std::string> UrlVariables::get(const std::string& name) const {
  for (const auto& [n, v] : entries_)
    if (n == name) return v;
  return std::nullopt;
}

namespace {
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::string UrlCodec::encode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, since a negative char would make c >> 4 a negative index; byte 0xC3 gives "%C3".
  for (unsigned char c : text) {
    if (unreserved(c)) {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> UrlCodec::decode(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // The second digit sits at i + 2, so "%4" stops here before a read past the end.
      if (i + 2 >= text.size()) return std::nullopt;
      int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c = char(hi * 16 + lo);
      i += 2;
    } else if (c == '+' && plusAsSpace) {
      c = ' ';
    }
    // Tested after unescaping, so a raw NUL and "%00" both fail.
    if (c == '\0') return std::nullopt;
    out += c;
  }
  // Checked on the whole result because one character can span several escapes, as in "%C3%A9".
  if (!isValidUtf8(out)) return std::nullopt;
  return out;
}

std::string UrlCodec::encodeForm(const UrlVariables& vars) {
  std::string out;
  for (const auto& [n, v] : vars.entries()) {
    if (!out.empty()) out += '&';
    out += encode(n);
    out += '=';
    out += encode(v);
  }
  return out;
}

std::optional<UrlVariables> UrlCodec::decodeForm(std::string_view body) {
  UrlVariables vars;
  std::unordered_set<std::string> seen;
  size_t pos = 0;
  // At pos == size the piece is empty and skipped, so an empty body yields no variables rather
  // than a failure.
  while (pos <= body.size()) {
    size_t amp = body.find('&', pos);
    if (amp == std::string_view::npos) amp = body.size();
    std::string_view piece = body.substr(pos, amp - pos);
    pos = amp + 1;
    if (piece.empty()) continue;
    // The first '=' splits, so "a=b=c" gives a the value "b=c".
    size_t eq = piece.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto name = decode(piece.substr(0, eq), true);
    auto value = decode(piece.substr(eq + 1), true);
    if (!name || !value || name->empty()) return std::nullopt;
    // The first of a repeated name wins, as a reader of the reply would see it.
    if (seen.insert(*name).second) vars.append(std::move(*name), std::move(*value));
  }
  return vars;
}

}  // namespace zen
