#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/BlButton.h"
#include "toolkit/PanelDialog.h"

namespace zen {

// Rows of texts and buttons: row i shows strV[i] (if given) above a button labelled
// blstrV[i] (if given) that runs funcV[i]; a row without a callback shows its button greyed.
class SelectDialog : public PanelDialog {
 public:
  using Func = std::function<void()>;
  using Texts = std::vector<std::optional<std::string>>;

  SelectDialog(std::vector<Func> funcV, Texts blstrV, Texts strV, int32_t w = 448);

  static Func OkSeFunc;
  // For a button that only closes the dialog.
  static const Func notFunc;

  // Layout, for callers and tests.
  const std::vector<std::shared_ptr<BlButton>>& buttons() const { return BlV; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  std::vector<Func> FuncV;
  std::vector<std::shared_ptr<BlButton>> BlV;
};

}  // namespace zen
