#include "field/StageMap.h"

#include "core/Game.h"

namespace zen {

StageMap::StageMap(Game* g) : StageMapVar(g) {}
StageMap::~StageMap() = default;

void StageMap::startf_newmapdata() { ga->addChild(std::static_pointer_cast<StageMap>(self())); }
void StageMap::startf_continuemapdata() { ga->addChild(std::static_pointer_cast<StageMap>(self())); }
void StageMap::sodataFunc_MapMove(int32_t) {}
void StageMap::endf() {
  if (auto* p = parent()) p->removeChild(this);
}

}  // namespace zen
