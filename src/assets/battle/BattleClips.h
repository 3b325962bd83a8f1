#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace zen {

class MovieClip;

// The battle's drawn clips by asset name, with the named children the battle drives:
//   battlemc        the battle backdrop; hptxt, hptxtback, myhpbar (fill child b)
//   enehpbarMc      one row of five enemy gauges g1..g5 (fill child b), 400 x 12 above its origin
//   criticalmc      18 frames: 1 empty, 2..18 the flash; frame 18 stops and hides it
//   backkuroAmc     a translucent dark cover, 100 x 100
//   BattleResultMc  the win panel: gtxt, gptxt, exptxt, expptxt, expbar (b), item (2 frames,
//                   itemnametxt)
//   BattleResultItemEnMc  the glow over the dropped item, 440 x 106 centred on its origin
const std::vector<const char*>& battleClipNames();
std::shared_ptr<MovieClip> battleClip(std::string_view name);

}  // namespace zen
