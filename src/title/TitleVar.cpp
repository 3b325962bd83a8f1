#include "title/TitleVar.h"

#include "core/GData.h"
#include "core/Game.h"
#include "field/StageMap.h"

namespace zen {

void TitleVar::gamestart_new(int32_t hero, int32_t mode) {
  auto& g = *ga->gdata;
  g.NewGame(mode);
  g.sodataFunc_Status(1);
  g.heronum = hero;
  g.SBitLoad_KrakutaPower();
  g.EqStUpdate();
  ga->stagemap->startf_newmapdata();
  ga->stagemap->sodataFunc_MapMove(1);
}

void TitleVar::gamestart_continue() {
  auto& g = *ga->gdata;
  g.sodataFunc_Status(0);
  g.SBitLoad_KrakutaPower();
  g.EqStUpdate();
  ga->stagemap->startf_continuemapdata();
  if (g.exp > ga->OneExpTableFunc(g.lv + 5)) g.exp = ga->OneExpTableFunc(g.lv - 1) + 1;
}

}  // namespace zen
