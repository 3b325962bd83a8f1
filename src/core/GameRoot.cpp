#include "core/GameRoot.h"

#include "assets/AssetRegistry.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/display/Make.h"
#include "platform/text/Fonts.h"
#include "toolkit/TextStylesAhead.h"

namespace zen {

std::shared_ptr<DisplayObject> makeGameRoot(Stage&) {
  // The first text is laid out a third of a second after launch; the font configuration and
  // the screens' text styles are readied by then.
  Fonts::prepare(TextStylesAhead::styles(), TextStylesAhead::samples());
  // The save is first read some ten frames from now; a first launch makes its files then, and
  // with them waits for the disk. That is done on a worker meanwhile, before the music is.
  for (const char* name : SoData::kStoreNames) Services::openStoreAhead(name);
  registerAllAssets();
  Services::setSoundResolver([](const std::string& name) { return AssetRegistry::instance().sound(name); });
  Services::setSoundPreparer([](const std::string& name) { AssetRegistry::instance().prepareSound(name); });
  // The title's music first, then what every run plays, while the title is still loading.
  SeBgm::prepareAfter(-1);
  return make<Zenfall>();
}

}  // namespace zen
