#pragma once
#include <cstdint>

#include "field/StageMapVar.h"

namespace zen {

class Game;

// The stage map's flow: starting, continuing and leaving a run's field.
class StageMap : public StageMapVar {
 public:
  explicit StageMap(Game* ga);
  ~StageMap() override;

  // A new run's field, and the saved run's field.
  void startf_newmapdata();
  void startf_continuemapdata();
  // 0 loads the position, 1 stores it.
  void sodataFunc_MapMove(int32_t syu);
  void endf();
};

}  // namespace zen
