#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/ModalDialog.h"

namespace zen {

// A one-line text entry with an OK button that hands the typed text over unaltered.
// Without a callback OK is half transparent and cannot be pressed.
class SelectInputDialog : public ModalDialog {
 public:
  using Func = std::function<void(const std::string&)>;

  SelectInputDialog(Func yesfunc, const std::string& str, int32_t mozisuuseigen = 128,
                    const std::string& defeltstr = "");

  static std::function<void()> OkSeFunc;

  const std::shared_ptr<TextField>& inputField() const { return inputTF; }
  const std::shared_ptr<BlButton>& okButton() const { return yes; }
  double dialogHeight() const { return T_; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  Func yesfunc;
  std::shared_ptr<TextField> inputTF;
  std::shared_ptr<BlButton> yes;
  double T_ = 0;
};

}  // namespace zen
