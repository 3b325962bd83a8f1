#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/TextEntryDialog.h"

namespace zen {

// A large multi-line entry with a send button (hands the text over) and a back button
// (closes, calls nothing).
class SelectInputDialog2 : public TextEntryDialog {
 public:
  SelectInputDialog2(Func yesfunc, const std::string& str, int32_t mozisuuseigen = 128,
                     const std::string& defeltstr = "");

  static std::function<void()> OkSeFunc;

  const std::shared_ptr<BlButton>& sendButton() const { return yes; }
  const std::shared_ptr<BlButton>& backButton() const { return back; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  std::shared_ptr<BlButton> back;
};

}  // namespace zen
