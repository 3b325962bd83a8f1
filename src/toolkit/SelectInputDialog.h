#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/TextEntryDialog.h"

namespace zen {

// A one-line text entry with an OK button that hands the typed text over unaltered.
// Without a callback OK is half transparent and cannot be pressed.
class SelectInputDialog : public TextEntryDialog {
 public:
  SelectInputDialog(Func yesfunc, const std::string& str, int32_t mozisuuseigen = 128,
                    const std::string& defeltstr = "");

  static std::function<void()> OkSeFunc;

  const std::shared_ptr<BlButton>& okButton() const { return yes; }

 protected:
  void onRelease(MouseEvent& e) override;
};

}  // namespace zen
