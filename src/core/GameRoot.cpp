#include "core/GameRoot.h"

#include "assets/AssetRegistry.h"
#include "core/SeBgm.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/display/Make.h"

namespace zen {

std::shared_ptr<DisplayObject> makeGameRoot(Stage&) {
  registerAllAssets();
  Services::setSoundResolver([](const std::string& name) { return AssetRegistry::instance().sound(name); });
  Services::setSoundPreparer([](const std::string& name) { AssetRegistry::instance().prepareSound(name); });
  // The title's music first, then what every run plays, while the title is still loading.
  SeBgm::prepareAfter(-1);
  return make<Zenfall>();
}

}  // namespace zen
