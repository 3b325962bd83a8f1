#include "title/TitleVar.h"

#include <algorithm>
#include <limits>

#include "assets/AssetRegistry.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/SoData.h"
#include "field/StageMap.h"
#include "platform/display/Make.h"

namespace zen {

TitleVar::TitleVar(Game* g) : ga(g) {
  if (auto img = AssetRegistry::instance().sharedPicture("titlebackpng"))
    backBit = addChild(make<Bitmap>(BitmapData::sharing(img, false)));
}

TitleVar::~TitleVar() {
  if (backBit && backBit->bitmapData()) backBit->bitmapData()->dispose();
}

void TitleVar::gamestart_new(int32_t heronum, int32_t thardmode) {
  // The new run, its count and the hard play it uses reach the device in one write, before the
  // field's first save: an app closed in between neither gets the play back nor loses the count.
  SoData::Batch one(ga->sodata.get());
  auto& g = *ga->gdata;
  g.NewGame(thardmode);
  g.heronum = heronum;
  g.sodataFunc_Status(1);
  g.SBitLoad_KrakutaPower();
  g.EqStUpdate();
  ga->stagemap->startf_newmapdata();
  ga->gamesavedata->sodataFunc(1);
  g.sodataFunc_MapCH(1);
  ga->stagemap->sodataFunc_MapMove(1);
}

void TitleVar::gamestart_continue() {
  auto& g = *ga->gdata;
  g.sodataFunc_Status(0);
  g.SBitLoad_KrakutaPower();
  g.EqStUpdate();
  ga->stagemap->startf_continuemapdata();
  g.exp = repairedExp(*ga, g.lv, g.exp);
}

double TitleVar::repairedExp(const GameVar& ga, int32_t lv, double exp) {
  // A damaged level near the top of the range must not overflow the look-ahead.
  const int32_t ahead = lv > std::numeric_limits<int32_t>::max() - 5 ? lv : lv + 5;
  if (exp > ga.OneExpTableFunc(ahead)) return ga.OneExpTableFunc(lv - 1) + 1;
  return exp;
}

}  // namespace zen
