/*
 * Bands are drawn into the panel's own graphics, which lie beneath its children, so the backdrop
 * and items that showPanel adds cover them whichever is called first.
 */
#include "toolkit/PanelDialog.h"

#include "platform/display/Make.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

PanelDialog::PanelDialog() : panel_(make<Sprite>()) {}

void PanelDialog::band(double x, double y, double w, double h) {
  auto& g = panel_->graphics();
  g.beginFill(0xFFFFFF, 0.25);
  g.drawRect(x, y, w, h);
  g.endFill();
}

void PanelDialog::showPanel(int32_t w, int32_t H, double minY, const std::vector<std::shared_ptr<DisplayObject>>& items,
                            bool backWindow) {
  H_ = H;
  // A panel 448 wide lands at x = 96.
  panel_->setX((640 - w) / 2.0);
  panel_->setY(panelY(H_, minY));
  dim(0.5);
  if (backWindow) panel_->addChild(make<WindowBackWallSh>(0, 0, w, H));
  for (const auto& it : items) panel_->addChild(it);
  addChild(panel_);
}

}  // namespace zen
