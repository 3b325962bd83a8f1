// What the walking frame writes into the bottom panel: the zone line and the gauge bar.
#include "core/GData.h"
#include "core/Const.h"
#include "core/Game.h"
#include "field/StageMap.h"
#include "field/StageMapBottomI.h"
#include "platform/display/Shape.h"

namespace zen {

void StageMap::zoneLineUpdate() {
  if (!stageMapBottomI || StageSLV < 0) return;
  const auto& rec = ga->gdata->StageLvBonasData1;
  const int32_t bonus = StageSLV < static_cast<int32_t>(rec.size()) ? rec[StageSLV] : 0;
  stageMapBottomI->setZoneLine(StageMapBottomI::zoneLine(suitableLevel(MapNum, StageSLV), ga->gdata->hardmode == 1,
                                                         bonus, BonasTxt, Const::GamenH01() == 1));
}

void StageMap::gaugeBarUpdate() {
  if (stageMapBottomI && stageMapBottomI->enb) stageMapBottomI->enb->setScaleX(encountBar);
}

}  // namespace zen
