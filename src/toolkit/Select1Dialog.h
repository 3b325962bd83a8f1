#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/BlButton.h"
#include "toolkit/ModalDialog.h"

namespace zen {

// A message with one button; the button closes the dialog even without a callback.
class Select1Dialog : public ModalDialog {
 public:
  using Func = std::function<void()>;

  Select1Dialog(const std::string& str, Func func = nullptr, const std::string& blStr = "はい",
                bool backWindow = true, int32_t w = 448, int32_t strFontSyu = -1);

  static Func OkSeFunc;

  const std::shared_ptr<Sprite>& panel() const { return panel_; }
  const std::shared_ptr<BlButton>& button() const { return Bl_; }
  double panelHeight() const { return H_; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  Func Func_;
  std::shared_ptr<BlButton> Bl_;
  std::shared_ptr<Sprite> panel_;
  double H_ = 0;
};

}  // namespace zen
