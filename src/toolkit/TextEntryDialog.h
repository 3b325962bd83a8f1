#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/ModalDialog.h"

namespace zen {

// What the two text-entry dialogs share: a message with the length line, the typing field,
// the OK button that hands the typed text over unaltered (half transparent and dead without
// a callback), a lighter dimmer and a backdrop with a light band.
class TextEntryDialog : public ModalDialog {
 public:
  using Func = std::function<void(const std::string&)>;

  const std::shared_ptr<TextField>& inputField() const { return inputTF; }
  double dialogHeight() const { return T_; }

 protected:
  explicit TextEntryDialog(Func f) : yesfunc(std::move(f)) {}

  // The message at (12, 8), wrapped at `wrap`, with the limit on a line of its own.
  static std::shared_ptr<TextField> makeMessage(const std::string& str, int32_t limit, double wrap);
  // Places the dialog at x and centred-high by its height T, then dims the screen and lays
  // the backdrop (w x T) with the band (6, 6, bandW, bandH) over it.
  void frame(double x, double T, int32_t w, double bandW, double bandH);
  // Adds the OK button; without a callback it shows at half opacity and takes no presses.
  void addOk(std::shared_ptr<BlButton> ok);
  // Runs the callback with the typed text when the release is on OK.
  bool choseOk(MouseEvent& e);
  void dropChoices() override;

  Func yesfunc;
  std::shared_ptr<TextField> inputTF;
  std::shared_ptr<BlButton> yes;
  double T_ = 0;
};

}  // namespace zen
