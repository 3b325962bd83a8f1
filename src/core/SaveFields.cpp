#include "core/SaveFields.h"

#include <cmath>
#include <limits>

#include "core/SaveRangeTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"

namespace zen {

namespace {

void damaged(const std::string& key, const std::string& what) {
  Trace::line("エラー:" + key + ":" + what);
}

// A finite value inside the key's range stays; outside it is clamped or replaced as the range
// says; `d` stands for the key's default.
double inRange(const std::string& key, double v, double d) {
  const SaveRange* r = findSaveRange(key);
  if (!std::isfinite(v)) {
    damaged(key, "not a finite number");
    return d;
  }
  if (!r || (v >= r->lo && v <= r->hi)) return v;
  damaged(key, "out of range " + formatNumber(v));
  if (r->out == SaveRange::Out::Default) return d;
  return v < r->lo ? r->lo : r->hi;
}

}  // namespace

int32_t SaveFields::loadInt(const KeyValueStore& so, const std::string& key, int32_t d) {
  const auto v = so.getNumber(key);
  if (!v) return d;
  // Integer fields keep the whole part, as every store of a real into an int does.
  return toInt(inRange(key, std::isfinite(*v) ? std::trunc(*v) : *v, d));
}

int32_t SaveFields::loadIntIn(const KeyValueStore& so, const std::string& key, int32_t lo, int32_t hi,
                              int32_t d) {
  const auto v = so.getNumber(key);
  if (!v) return d;
  if (!std::isfinite(*v)) {
    damaged(key, "not a finite number");
    return d;
  }
  const int32_t i = toInt(*v);
  if (i < lo || i > hi) {
    damaged(key, "out of range " + std::to_string(i));
    return d;
  }
  return i;
}

double SaveFields::loadNumber(const KeyValueStore& so, const std::string& key) {
  const auto v = so.getNumber(key);
  if (!v) return std::numeric_limits<double>::quiet_NaN();
  const SaveRange* r = findSaveRange(key);
  if (!r) return *v;
  return inRange(key, *v, r->fallback);
}

bool SaveFields::loadBool(const KeyValueStore& so, const std::string& key) {
  return so.getBool(key).value_or(false);
}

std::optional<std::string> SaveFields::loadText(const KeyValueStore& so, const std::string& key) {
  auto t = so.getString(key);
  const SaveRange* r = findSaveRange(key);
  if (t && r && double(t->size()) > r->hi) {
    damaged(key, "text of " + std::to_string(t->size()) + " bytes");
    return std::nullopt;
  }
  return t;
}

std::optional<StoreDate> SaveFields::loadDate(const KeyValueStore& so, const std::string& key) {
  auto d = so.getDate(key);
  // Dates are compared and differenced with the clock; one it cannot hold is no date.
  if (d && !(std::isfinite(d->ms) && std::fabs(d->ms) <= 8.64e15)) {
    damaged(key, "date out of range");
    return std::nullopt;
  }
  return d;
}

void SaveFields::fitVector(const std::string& key, std::vector<int32_t>& field) {
  const SaveRange* r = findSaveRange(key);
  if (!r) return;
  bool mended = false;
  for (auto& v : field) {
    if (v >= r->lo && v <= r->hi) continue;
    mended = true;
    // Vectors have no per-key default beyond their loader's; a flag or count out of range is 0.
    v = r->out == SaveRange::Out::Clamp ? (v < r->lo ? toInt(r->lo) : toInt(r->hi)) : 0;
  }
  if (mended) damaged(key, "places out of range");
}

void SaveFields::fitEquipment(const std::string& key, std::vector<int32_t>& field, int32_t weapons,
                              int32_t armours, int32_t accessories) {
  // Without the catalogue (tools and tests that load no items) no id can be judged.
  if (weapons <= 0 || armours <= 0 || accessories <= 0) return;
  bool mended = false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    int32_t& v = field[i];
    if (i < 2) {
      const int32_t n = i == 0 ? weapons : armours;
      if (v >= 0 && v < n) continue;
      v = 0;
    } else {
      if (v >= -2 && v < accessories) continue;
      v = v >= 0 ? -1 : -2;
    }
    mended = true;
  }
  if (mended) damaged(key, "equipment out of range");
}

void SaveFields::storeText(KeyValueStore& so, const std::string& key, const std::optional<std::string>& v) {
  if (v)
    so.set(key, *v);
  else
    so.remove(key);
}

void SaveFields::storeDate(KeyValueStore& so, const std::string& key, const std::optional<StoreDate>& v) {
  if (v)
    so.set(key, *v);
  else
    so.remove(key);
}

}  // namespace zen
