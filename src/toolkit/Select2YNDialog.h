#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/BlButton.h"
#include "toolkit/PanelDialog.h"

namespace zen {

// A yes/no question: yes is greyed without its callback; no always closes the dialog.
class Select2YNDialog : public PanelDialog {
 public:
  using Func = std::function<void()>;

  Select2YNDialog(const std::string& str1, Func func1 = nullptr, Func func2 = nullptr,
                  const std::string& blstr1 = "はい", const std::string& blstr2 = "いいえ");

  static Func OkSeFunc;

  const std::shared_ptr<BlButton>& yesButton() const { return Bl1; }
  const std::shared_ptr<BlButton>& noButton() const { return Bl2; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  Func Func1, Func2;
  std::shared_ptr<BlButton> Bl1, Bl2;
};

}  // namespace zen
