/*
 * Paints the backdrop once, in the constructor: the black goes into the sprite's own graphics,
 * which lie beneath children, so the mosaic covers it.
 */
#include "battle/GameOverVar.h"

#include "assets/AssetRegistry.h"
#include "core/Const.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"

namespace zen {

GameOverVar::GameOverVar(Game* g) : ga(g) {
  graphics().beginFill(0x000000, 0.4);
  graphics().drawRect(0, 0, 640, Const::AppH());
  graphics().endFill();
  back = AssetRegistry::instance().clip("backkuromozaikumc");
  // An empty clip keeps back non-null when the registry has no mosaic.
  if (!back) back = make<MovieClip>();
  back->setAlpha(0.4);
  addChild(back);
}

}  // namespace zen
