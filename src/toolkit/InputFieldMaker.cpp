/*
 * Builds the text field for typed input and the line that states its limit; both take the same
 * limit value, so callers should pass one number to both.
 */
#include "toolkit/InputFieldMaker.h"

#include "core/L.h"
#include "platform/display/Event.h"
#include "toolkit/Tool_Text.h"

namespace zen {

std::shared_ptr<TextField> makeTypingField(int32_t size, bool multiline, const std::string& start,
                                           int32_t limit) {
  auto tf = std::make_shared<TextField>();
  // A copy, so that setting the colour does not alter the format object Tool_Text returned.
  TextFormat f = *Tool_Text::MakeTextFormat(0, size);
  f.color = 0x000000;
  tf->setDefaultTextFormat(f);
  tf->setTextColor(0x000000);
  tf->setType(TextFieldType::Input);
  tf->setBackground(true);
  tf->setBackgroundColor(0xFFFFFF);
  tf->setBorder(true);
  tf->setBorderColor(0x000000);
  tf->setMultiline(multiline);
  tf->setWordWrap(multiline);
  tf->setMaxChars(limit);
  tf->setText(start);
  // The field owns this listener; a shared pointer captured in it would make the field keep itself
  // alive.
  std::weak_ptr<TextField> weak = tf;
  tf->addEventListener(Event::ADDED_TO_STAGE, "typing-focus", [weak](Event&) {
    if (auto t = weak.lock()) t->focus();
  }, tf.get());
  return tf;
}

std::string lengthLine(int32_t limit) {
  if (L::LNum == 0) return "最大" + std::to_string(limit) + "文字";
  return "MAX length : " + std::to_string(limit);
}

}  // namespace zen
