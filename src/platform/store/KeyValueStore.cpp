/*
 * Typed reads built on the virtual get(): each fetches the variant once and unpacks it without
 * converting, save that getNumber() also takes an int.
 */
#include "platform/store/KeyValueStore.h"

namespace zen {
namespace {
// An absent key and a value of another type both give nullopt; has() tells them apart.
template <class T>
std::optional<T> typed(const std::optional<StoreValue>& v) {
  if (v && std::holds_alternative<T>(*v)) return std::get<T>(*v);
  return std::nullopt;
}
}  // namespace

const std::string& KeyValueStore::setAsidePath() const {
  // Static because the caller gets a reference, which must outlive this call.
  static const std::string none;
  return none;
}

std::optional<int32_t> KeyValueStore::getInt(const std::string& k) const { return typed<int32_t>(get(k)); }
std::optional<double> KeyValueStore::getNumber(const std::string& k) const {
  auto v = get(k);
  // A stored int 5 reads as 5.0, exactly; getInt() on a stored 5.0 gives nullopt.
  if (v && std::holds_alternative<int32_t>(*v)) return double(std::get<int32_t>(*v));
  return typed<double>(v);
}
std::optional<bool> KeyValueStore::getBool(const std::string& k) const { return typed<bool>(get(k)); }
std::optional<std::string> KeyValueStore::getString(const std::string& k) const {
  return typed<std::string>(get(k));
}
std::optional<StoreDate> KeyValueStore::getDate(const std::string& k) const { return typed<StoreDate>(get(k)); }
std::optional<std::vector<int32_t>> KeyValueStore::getIntVector(const std::string& k) const {
  return typed<std::vector<int32_t>>(get(k));
}

}  // namespace zen
