#include "core/GameRoot.h"

#include "assets/AssetRegistry.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/display/Make.h"

namespace zen {

std::shared_ptr<DisplayObject> makeGameRoot(Stage&) {
  registerAllAssets();
  Services::setSoundResolver([](const std::string& name) { return AssetRegistry::instance().sound(name); });
  return make<Zenfall>();
}

}  // namespace zen
