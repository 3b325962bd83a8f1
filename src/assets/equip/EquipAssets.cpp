#include "assets/equip/EquipAssets.h"

#include "assets/AssetRegistry.h"
#include "assets/equip/EquipPanels.h"
#include "platform/display/Graphics.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace zen {

namespace {

// The header of a list (150 high from its top line) and its bottom frame `dwaku` (120 high),
// both bands of the window blue with a white and a gold rule towards the rows.
std::shared_ptr<Shape> band(double h, bool ruleAtBottom) {
  auto s = make<Shape>();
  Graphics& g = s->graphics();
  Matrix m;
  m.createGradientBox(640, h, 3.14159265358979 / 2, 0, 0);
  g.beginGradientFill(GradientType::Linear, {0x263A60, 0x44669A}, {1, 1}, {0, 255}, m);
  g.drawRect(0, 0, 640, h);
  g.endFill();
  const double ry = ruleAtBottom ? h - 6 : 0;
  g.beginFill(0xFFFFFF, 1);
  g.drawRect(0, ry, 640, 2);
  g.endFill();
  g.beginFill(0xFFC93C, 1);
  g.drawRect(0, ry + 2, 640, 2);
  g.endFill();
  g.beginFill(0x000000, 1);
  g.drawRect(0, ry + 4, 640, 2);
  g.endFill();
  return s;
}

std::shared_ptr<MovieClip> menulists() {
  auto top = band(150, true);
  auto dwaku = make<MovieClip>();
  dwaku->setName("dwaku");
  auto bottom = band(120, false);
  dwaku->setFrames({{{bottom}, ""}});
  auto mc = make<MovieClip>();
  mc->setFrames({{{top, dwaku}, ""}});
  return mc;
}

}  // namespace

void EquipAssets::registerAll(AssetRegistry& registry) {
  registry.addPicture("menulistbukibougubackpng", [](std::string_view) { return equip_art::listBukiBouguBack(); });
  registry.addPicture("menulistakusebackpng", [](std::string_view) { return equip_art::listAkuseBack(); });
  registry.addPicture("menusoubislotBpng", [](std::string_view) { return equip_art::slotBukiBougu(); });
  registry.addPicture("menusoubislotApng", [](std::string_view) { return equip_art::slotAkuse(); });
  registry.addClip("menulistsmc", [](std::string_view) { return menulists(); });
}

}  // namespace zen
