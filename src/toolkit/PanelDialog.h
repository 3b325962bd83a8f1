#pragma once
#include <memory>
#include <vector>

#include "toolkit/ModalDialog.h"

namespace zen {

class DisplayObject;

// The four panel dialogs: a panel placed on the dimmed screen, its row bands drawn beneath
// the window backdrop, its texts and buttons on top.
class PanelDialog : public ModalDialog {
 public:
  const std::shared_ptr<Sprite>& panel() const { return panel_; }
  double panelHeight() const { return H_; }

 protected:
  PanelDialog();
  // A white band at 0.25 beneath the backdrop's translucent fill.
  void band(double x, double y, double w, double h);
  // Finishes the layout: the panel w x H centred and raised (at least minY), the screen
  // dimmed at 0.5, the backdrop (when asked) and then the items in their order.
  void showPanel(int32_t w, int32_t H, double minY, const std::vector<std::shared_ptr<DisplayObject>>& items,
                 bool backWindow = true);

  std::shared_ptr<Sprite> panel_;
  double H_ = 0;
};

}  // namespace zen
