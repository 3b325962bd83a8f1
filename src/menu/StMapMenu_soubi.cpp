#include "menu/StMapMenu_soubi.h"

#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"

namespace zen {

StMapMenu_soubi::StMapMenu_soubi(Game* g, StMapMenu* p) : ga(g), par(p) {}

void StMapMenu_soubi::start(int32_t syu) {
  if (syu == 1) {
    par->end3Func();
  } else {
    par->top->startf();
  }
}

}  // namespace zen
