/*
 * Mouse releases reach a subclass's onRelease only while the dialog is open. Calling finish sets
 * closed_, after which releases are ignored and openOver passes the dialog over. The other helpers
 * supply the dimmer, labels and panel placement.
 */
#include "toolkit/ModalDialog.h"

#include "core/Const.h"
#include "core/L.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

namespace zen {

ModalDialog::ModalDialog() { addEventListener(MouseEvent::MOUSE_UP, this, &ModalDialog::released); }

ModalDialog::~ModalDialog() = default;

std::shared_ptr<ModalDialog> ModalDialog::openOver(const DisplayObjectContainer& c) {
  const auto& kids = c.children();
  // Later children are drawn above earlier ones, so the search runs from the back.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto d = std::dynamic_pointer_cast<ModalDialog>(*it); d && !d->closed()) return d;
  return nullptr;
}

void ModalDialog::released(MouseEvent& e) {
  if (!closed_) onRelease(e);
}

void ModalDialog::dim(double alpha, double ox, double oy) {
  graphics().beginFill(0x000000, alpha);
  graphics().drawRect(ox, oy, Const::AppW, Const::AppH());
  graphics().endFill();
}

void ModalDialog::finish(const std::function<void()>& okSe) {
  if (closed_) return;
  // Set before okSe runs, so a nested finish or release does nothing.
  closed_ = true;
  if (okSe) okSe();
  dropChoices();
  graphics().clear();
  removeEventListener(MouseEvent::MOUSE_UP, this, &ModalDialog::released);
  if (auto* p = parent()) p->removeChild(this);
}

std::string ModalDialog::defaultLabel(const std::string& label) {
  if (L::LNum == 0) return label;
  if (label == "はい") return "OK";
  if (label == "いいえ") return "NO";
  return label;
}

double ModalDialog::panelY(double H, double minY) {
  // AppH 960 and H 900 give 60 x 0.4 - 20 = 4, so a minY of 10 wins.
  double y = (Const::AppH() - H) * 0.4 - 20;
  return y < minY ? minY : y;
}

int32_t ModalDialog::textOffset() { return L::Z(0, 0, 4); }

}  // namespace zen
