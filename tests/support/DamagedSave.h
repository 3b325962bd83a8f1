#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/SaveKeyTable.h"
#include "platform/store/KeyValueStore.h"

namespace zen::test {

// The ways a stored value can be wrong: the ends of its type, numbers that are no numbers,
// a value of another type, and a value far too long.
enum class Extreme { Minimum, Maximum, NaN, Infinity, WrongType, LongText };

inline const char* extremeName(Extreme e) {
  switch (e) {
    case Extreme::Minimum: return "minimum";
    case Extreme::Maximum: return "maximum";
    case Extreme::NaN: return "NaN";
    case Extreme::Infinity: return "infinity";
    case Extreme::WrongType: return "wrong type";
    case Extreme::LongText: return "long text";
  }
  return "?";
}

inline const std::vector<Extreme>& allExtremes() {
  static const std::vector<Extreme> all = {Extreme::Minimum, Extreme::Maximum,  Extreme::NaN,
                                           Extreme::Infinity, Extreme::WrongType, Extreme::LongText};
  return all;
}

// Writes the extreme into every key of the key table, except the few that keep the save a
// valid one with a run in progress (the mark, the player id, the run flag), so that every
// damaged value is loaded and played with rather than the whole save being refused.
inline void damageEveryKey(KeyValueStore& so, Extreme e, std::size_t longTextBytes = 1 << 20) {
  using T = SaveKey::Type;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::string longText(longTextBytes, '9');
  for (const auto& k : saveKeyTable()) {
    const std::string key = k.key;
    if (key == "ok" || key == "playerid" || key == "gameon") continue;
    const int32_t len = k.length > 0 ? k.length : 79;
    switch (k.type) {
      case T::Int:
        switch (e) {
          case Extreme::Minimum: so.set(key, std::numeric_limits<int32_t>::min()); break;
          case Extreme::Maximum: so.set(key, std::numeric_limits<int32_t>::max()); break;
          case Extreme::NaN: so.set(key, kNaN); break;
          case Extreme::Infinity: so.set(key, kInf); break;
          case Extreme::WrongType: so.set(key, std::string("12")); break;
          case Extreme::LongText: so.set(key, longText); break;
        }
        break;
      case T::Number:
        switch (e) {
          case Extreme::Minimum: so.set(key, -kMax); break;
          case Extreme::Maximum: so.set(key, kMax); break;
          case Extreme::NaN: so.set(key, kNaN); break;
          case Extreme::Infinity: so.set(key, -kInf); break;
          case Extreme::WrongType: so.set(key, true); break;
          case Extreme::LongText: so.set(key, longText); break;
        }
        break;
      case T::Date:
        switch (e) {
          case Extreme::Minimum: so.set(key, StoreDate{-kMax}); break;
          case Extreme::Maximum: so.set(key, StoreDate{kMax}); break;
          case Extreme::NaN: so.set(key, StoreDate{kNaN}); break;
          case Extreme::Infinity: so.set(key, StoreDate{kInf}); break;
          case Extreme::WrongType: so.set(key, 5.0); break;
          case Extreme::LongText: so.set(key, longText); break;
        }
        break;
      case T::Bool:
        if (e == Extreme::WrongType) {
          so.set(key, int32_t{7});
        } else if (e == Extreme::LongText) {
          so.set(key, longText);
        } else {
          so.set(key, e != Extreme::Minimum);
        }
        break;
      case T::Text:
        if (e == Extreme::WrongType) {
          so.set(key, 3.5);
        } else if (e == Extreme::Minimum) {
          so.set(key, std::string());
        } else {
          so.set(key, longText);
        }
        break;
      case T::IntVector:
        switch (e) {
          case Extreme::Minimum: so.set(key, std::vector<int32_t>(len, std::numeric_limits<int32_t>::min())); break;
          case Extreme::Maximum: so.set(key, std::vector<int32_t>(len, std::numeric_limits<int32_t>::max())); break;
          case Extreme::NaN: so.set(key, std::vector<int32_t>{}); break;
          case Extreme::Infinity: so.set(key, std::vector<int32_t>(100000, -1)); break;
          case Extreme::WrongType: so.set(key, int32_t{1}); break;
          case Extreme::LongText: so.set(key, longText); break;
        }
        break;
    }
  }
  so.set("ok", int32_t{1});
  so.set("gameon", true);
}

}  // namespace zen::test
