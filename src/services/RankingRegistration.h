#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/UrlCodec.h"

namespace zen {

class GData;
class GameSaveData;

// The body of a score registration: 64 fields read from the record kept across runs and the
// run being registered, at the moment of sending.
class RankingRegistration {
 public:
  // What does not come from the two records.
  struct Facts {
    double score = 0;
    int32_t check = 0;
    int32_t os = 2;       // 1 iOS, 2 Android and other systems, 3 Windows
    std::string lan;      // the device's language code
    std::string appVar;   // this build's version text
    std::string mvar;     // the save's latest and first versions, as stored ("" when absent)
    std::string fvar;
    int64_t sumplaysum = 0;
  };

  static UrlVariables fields(const GameSaveData& rec, const GData& run, const Facts& facts);

  // Numbers joined by "," without spaces.
  static std::string joined(const std::vector<int32_t>& v);
  // How many entries are 1, over the first `limit` entries.
  static int32_t countOnes(const std::vector<int32_t>& v, std::size_t limit = SIZE_MAX);
};

}  // namespace zen
