#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/BlButton.h"
#include "toolkit/PanelDialog.h"

namespace zen {

// The language chooser. funcV: close, ja, en, zh-TW, zh-CN, ko, es, id, correction form; the
// caller gives none for the current language, which greys its button. The form is offered
// only while Japanese is not the current language.
class SelectDialogLangage : public PanelDialog {
 public:
  using Func = std::function<void()>;

  SelectDialogLangage(std::vector<Func> funcV, std::vector<std::string> strV);

  static Func OkSeFunc;

  // Index 0 the close button, 1 to 7 the languages, 8 the form (when offered).
  const std::vector<std::shared_ptr<BlButton>>& buttons() const { return BlV; }

 protected:
  void onRelease(MouseEvent& e) override;
  void dropChoices() override;

 private:
  std::vector<Func> FuncV;
  std::vector<std::shared_ptr<BlButton>> BlV;
};

}  // namespace zen
