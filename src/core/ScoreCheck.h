#pragma once
#include <cstdint>

namespace zen::ScoreCheck {

// The leaderboard's guard against edited saves, shared word for word by the game and the
// game server; plain values in, plain values out.
//
// The rule:
// - A run keeps a shadow level beside its level, moved by every level gained:
//   shadow = (lv + 1733) x 3. A save edited in its level alone no longer matches.
// - A score is plausible when 1 <= lv <= the highest level a run of its mode can reach
//   (one above the last level that still levels up: 600,001 normal, 50,000,001 hard) and the
//   shadow level matches. The results screen offers registration only then.
// - The check value sent with a score ties the level to the player and the board:
//   ((lv mod 2^31) x 7919 + (playerid mod 1,000,003) x 31 + hardmode x 104,729 + 1733)
//   mod 2,147,483,629, computed in 64 bits. The server recomputes it from the fields it
//   receives and refuses a score whose check value differs.
double shadowLevel(int64_t lv);
int64_t maxLevel(int32_t hardmode);
bool plausible(int64_t lv, double lvC2, int32_t hardmode);
int32_t checkValue(int64_t lv, double playerid, int32_t hardmode);

}  // namespace zen::ScoreCheck
