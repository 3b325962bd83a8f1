#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/UrlCodec.h"
#include "services/RankingData.h"

namespace zen {

// One list (weekly or all-time) of one board, filled page by page and kept in memory for the
// life of the process.
class RankingDataGroup {
 public:
  // The server hands out pages of at most this many rows; a shorter page is the last.
  static constexpr int32_t PageRows = 50;
  // Names longer than this (16-bit units) are cut before they reach a text field.
  static constexpr std::size_t NameMaxUnits = 24;

  bool dataMAX = false;
  RankingData myData;
  std::vector<RankingData> dataV;

  int32_t getTimes() const { return static_cast<int32_t>(dataV.size()); }
  void dataDelete();

  // Appends one page of a reply. The own entry is taken from the first page only, with the
  // name stored on this device. The reply is not trusted: `counta` is held to 0..50, reading
  // stops at the first row whose name or score is missing, and names are cleaned and cut.
  void addPage(const UrlVariables& reply, const std::string& ownName);

  // A name from the server as it may be drawn: valid UTF-8, no control or direction-override
  // characters, at most NameMaxUnits long.
  static std::string cleanName(const std::string& raw);
  // A whole number field of a reply: decimal digits with an optional sign, saturated to int;
  // anything else (missing, empty, "12abc", "1e5") gives 0.
  static int32_t readInt(const std::optional<std::string>& v);
};

}  // namespace zen
