#pragma once
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Database.h"

namespace zen::server {

// The leaderboard's lists in memory, beside the rows of rank_best they mirror: per board and
// period an order-statistic tree, so that a player's rank and the page at any offset cost a
// walk down the tree, not a count of the rows before them. Readers share a lock that writers
// hold only to move one player.
class RankLists {
 public:
  struct Row {
    std::string name;
    int64_t score = 0;
  };
  struct Page {
    std::vector<Row> rows;
    int64_t myscore = 0;  // 0 and 0 when the player is not on the list
    int64_t myrank = 0;
  };

  // Replaces what is held by the all-time lists and those of the week starting on weekStart,
  // as rank_best holds them, and notes the operator's change count.
  void load(Database& db, int64_t weekStart);
  // After the operator changed the lists (rank_changes moved on), loads them again; a cheap
  // look otherwise. The caller keeps writers out meanwhile.
  void reloadIfChanged(Database& db, int64_t weekStart);

  // The player's row on one list is now this (a new best, committed).
  void put(int32_t board, int64_t period, int64_t sid, const std::string& name, int64_t score, int64_t atMs);
  // Up to `count` rows from `start` (0 is the top), with the asking player's score and rank.
  Page page(int32_t board, int64_t period, int64_t start, int64_t count, int64_t sid) const;

  // Bumps the count a running server watches: the operator changed rank_best.
  static void noteChange(Database& db);
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS rank_changes (id INTEGER PRIMARY KEY CHECK (id = 0), n INTEGER NOT NULL);"
      "INSERT OR IGNORE INTO rank_changes (id, n) VALUES (0, 0);";

 private:
  // Highest score first, then the earlier registration, then the lower id.
  struct Key {
    int64_t negScore;
    int64_t atMs;
    int64_t sid;
    bool operator<(const Key& o) const {
      return negScore != o.negScore ? negScore < o.negScore : atMs != o.atMs ? atMs < o.atMs : sid < o.sid;
    }
  };
  using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                __gnu_pbds::tree_order_statistics_node_update>;
  struct Entry {
    std::string name;
    Key key;
  };
  struct List {
    Tree order;
    std::unordered_map<int64_t, Entry> players;
  };
  using Lists = std::map<std::pair<int32_t, int64_t>, List>;
  static void putInto(Lists& lists, int32_t board, int64_t period, int64_t sid, const std::string& name, int64_t score,
                      int64_t atMs);
  static int64_t changeCount(Database& db);

  mutable std::shared_mutex mutex_;
  Lists lists_;
  int64_t changes_ = 0;
};

}  // namespace zen::server
