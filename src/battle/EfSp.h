#pragma once
#include "platform/display/Sprite.h"

namespace zen {

// The effect layer shared by the battle and the title (damage numbers, level-up popups).
// Its effects come with the battle; until then it is an empty layer.
class EfSp : public Sprite {};

}  // namespace zen
