/*
 * Mirrors the leaderboard in memory: load fills the lists from rank_best, put moves one player,
 * and page answers from them. Both load and put go through putInto, which keeps a list's tree and
 * its player map in step. mutex_ guards lists_ and changes_, and reloadIfChanged compares changes_
 * with the database's count to decide on a full reload.
 */
#include "RankLists.h"

#include <mutex>

namespace zen::server {

namespace {
constexpr int64_t kAllTime = -1;
}

void RankLists::putInto(Lists& lists, int32_t board, int64_t period, int64_t sid, const std::string& name,
                        int64_t score, int64_t atMs) {
  if (period != kAllTime) {
    // A new week: the weeks before it are asked for no more.
    for (auto it = lists.begin(); it != lists.end();)
      it = it->first.first == board && it->first.second != kAllTime && it->first.second < period ? lists.erase(it)
                                                                                                  : std::next(it);
  }
  List& list = lists[{board, period}];
  const Key key{-score, atMs, sid};
  auto [it, fresh] = list.players.try_emplace(sid, Entry{name, key});
  // The stored entry still holds the old key, which is needed to take the player out of the tree;
  // overwriting it first would leave the player on the list twice.
  if (!fresh) {
    list.order.erase(it->second.key);
    it->second = Entry{name, key};
  }
  list.order.insert(key);
}

int64_t RankLists::changeCount(Database& db) {
  auto st = db.prepare("SELECT n FROM rank_changes WHERE id = 0");
  return st.step() ? st.integer(0) : 0;
}

void RankLists::noteChange(Database& db) {
  db.exec(kSchema);
  db.exec("UPDATE rank_changes SET n = n + 1 WHERE id = 0");
}

void RankLists::load(Database& db, int64_t weekStart) {
  Lists fresh;
  auto st = db.prepare(
      "SELECT board, period, sid, name, score, at_ms FROM rank_best WHERE period = ? OR period = ?");
  st.bind(1, kAllTime).bind(2, weekStart);
  while (st.step())
    putInto(fresh, int32_t(st.integer(0)), st.integer(1), st.integer(2), st.text(3), st.integer(4), st.integer(5));
  const int64_t changes = changeCount(db);
  // The new lists are built before the lock is taken, so readers wait only for the swap. The old
  // ones are freed after the unlock, as fresh outlives lock.
  std::unique_lock<std::shared_mutex> lock(mutex_);
  lists_.swap(fresh);
  changes_ = changes;
}

void RankLists::reloadIfChanged(Database& db, int64_t weekStart) {
  {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    if (changeCount(db) == changes_) return;
  }
  // The shared lock must be gone by here, because load takes the same mutex exclusively.
  load(db, weekStart);
}

void RankLists::put(int32_t board, int64_t period, int64_t sid, const std::string& name, int64_t score,
                    int64_t atMs) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  putInto(lists_, board, period, sid, name, score, atMs);
}

RankLists::Page RankLists::page(int32_t board, int64_t period, int64_t start, int64_t count, int64_t sid) const {
  Page p;
  std::shared_lock<std::shared_mutex> lock(mutex_);
  auto l = lists_.find({board, period});
  if (l == lists_.end()) return p;
  const List& list = l->second;
  if (start >= 0 && size_t(start) < list.order.size()) {
    auto it = list.order.find_by_order(size_t(start));
    for (int64_t n = 0; n < count && it != list.order.end(); ++n, ++it)
      p.rows.push_back({list.players.at(it->sid).name, -it->negScore});
  }
  if (auto me = list.players.find(sid); me != list.players.end()) {
    p.myscore = -me->second.key.negScore;
    // order_of_key counts the keys ahead, so equal scores still get different ranks: with 500, 300
    // and 300, the later of the equal two has two ahead and ranks 3.
    p.myrank = int64_t(list.order.order_of_key(me->second.key)) + 1;
  }
  return p;
}

}  // namespace zen::server
