/*
 * Turns server replies into leaderboard rows and collects them in one list. The number of rows
 * held drives paging: it numbers the new rows and tells the first page from later ones. dataMAX
 * marks that the end was reached, until dataDelete starts the list afresh.
 */
#include "services/RankingDataGroup.h"

#include <algorithm>
#include <limits>

#include "services/RankingName.h"

namespace zen {

void RankingDataGroup::dataDelete() {
  dataMAX = false;
  myData = RankingData();
  dataV.clear();
}

std::string RankingDataGroup::cleanName(const std::string& raw) { return RankingName::clean(raw, NameMaxUnits); }

int32_t RankingDataGroup::readInt(const std::optional<std::string>& v) {
  if (!v || v->empty() || v->size() > 40) return 0;
  std::size_t i = 0;
  bool neg = false;
  if ((*v)[0] == '-' || (*v)[0] == '+') {
    neg = (*v)[0] == '-';
    i = 1;
  }
  if (i == v->size()) return 0;
  int64_t n = 0;
  for (; i < v->size(); ++i) {
    const char c = (*v)[i];
    if (c < '0' || c > '9') return 0;
    // Capping at 2^40 on every digit keeps 40 digits from overflowing int64, yet stays above the
    // int range so the clamp below still saturates.
    n = std::min<int64_t>(n * 10 + (c - '0'), int64_t(1) << 40);
  }
  if (neg) n = -n;
  return static_cast<int32_t>(std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void RankingDataGroup::addPage(const UrlVariables& reply, const std::string& ownName) {
  const int32_t h = getTimes();
  const int32_t n = std::clamp(readInt(reply.get("counta")), 0, PageRows);
  if (h == 0) {
    myData.name = ownName;
    myData.score = readInt(reply.get("myscore"));
    myData.rank = readInt(reply.get("myrank"));
  }
  int32_t read = 0;
  for (; read < n; ++read) {
    const auto name = reply.get("sname" + std::to_string(read));
    const auto score = reply.get("sscore" + std::to_string(read));
    if (!name || !score) break;
    // With 50 rows held, the first row of the next page gets rank 51.
    dataV.push_back({h + read + 1, cleanName(*name), readInt(score)});
  }
  // Judged by rows actually read, so a page broken off at a missing field also ends the list.
  if (read < PageRows) dataMAX = true;
}

}  // namespace zen
