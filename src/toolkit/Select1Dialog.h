#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/BlButton.h"
#include "toolkit/PanelDialog.h"

namespace zen {

// A message with one button; the button closes the dialog even without a callback.
class Select1Dialog : public PanelDialog {
 public:
  using Func = std::function<void()>;

  Select1Dialog(const std::string& str, Func func = nullptr, const std::string& blStr = "はい",
                bool backWindow = true, int32_t w = 448, int32_t strFontSyu = -1);

  static Func OkSeFunc;

  const std::shared_ptr<BlButton>& button() const { return Bl_; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  Func Func_;
  std::shared_ptr<BlButton> Bl_;
};

}  // namespace zen
