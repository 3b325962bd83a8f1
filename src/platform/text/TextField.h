#pragma once
#include <cstdint>
#include <string>

#include "platform/display/CustomContent.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace zen {

class MouseEvent;

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

// A text field: one format for all of its text, drawn 2 pixels in from the field's edges.
// With autoSize the field fits its box to the text, keeping its left edge, its centre or
// its right edge where it was (with wordWrap only the height follows the text). An Input
// field takes typed text through plain calls (the desktop runtime feeds it from the
// keyboard and the input method), shows the input method's composition underlined at the
// caret, and limits what the player types to maxChars 16-bit units.
class TextField : public InteractiveObject {
 public:
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;

  const std::string& text() const { return text_; }
  // Replaces the text (not limited by maxChars) and puts the caret at its end.
  void setText(const std::string& utf8);

  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& f);
  void setTextColor(uint32_t rgb);

  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  AntiAlias antiAliasType() const { return antiAlias_; }
  void setAntiAliasType(AntiAlias a);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }

  // Resize the field's box; these hide DisplayObject's setters, which would scale it.
  void setWidth(double w);
  void setHeight(double h);
  // The box in the field's own space (width() and height() give it in the parent's).
  double boxWidth() const { update(); return width_; }
  double boxHeight() const { update(); return height_; }

  // The text's own size, without the gutter.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  bool background() const { return background_; }
  void setBackground(bool v);
  uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(uint32_t rgb);
  bool border() const { return border_; }
  void setBorder(bool v);
  uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(uint32_t rgb);

  // --- Editing ---
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  int maxChars() const { return maxChars_; }  // 0: no limit
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }

  // Typed or committed text at the caret, cut to what maxChars leaves (never splitting a
  // surrogate pair); line breaks only in a multiline field. Ends any composition. Returns
  // false when nothing could be inserted.
  bool insertText(const std::string& utf8);
  // The input method's text being composed (empty: none), shown at the caret.
  void setComposition(const std::string& utf8);
  const std::string& composition() const { return composition_; }
  // Removes the character before the caret.
  void backspace();
  void moveCaret(int characters);
  void caretToStart();
  void caretToEnd();
  // Byte offset of the caret in text().
  std::size_t caretIndex() const { return caret_; }
  // How far an input field's text is scrolled (pixels) to keep the caret in the box.
  double scrollX() const { update(); return scrollX_; }
  double scrollY() const { update(); return scrollY_; }

  // Takes the stage's keyboard focus (Input fields do on a press).
  void focus();
  bool hasFocus() const;

  // --- For the renderer (see CustomContent) ---
  const CustomContent* customContent() const override { return &content_; }
  const TextLayout& layout() const;

 private:
  class Content : public CustomContent {
   public:
    explicit Content(const TextField& f) : field_(f) {}
    Rect contentBounds() const override;
    void paintContent(cairo_t* cr) const override;
    std::string contentCacheKey() const override;

   private:
    const TextField& field_;
  };

  void onPress(MouseEvent& e);
  void changed();
  void update() const;
  void applyAutoSize();
  void fitBox() const;
  void edited();
  std::string shownText() const;

  std::string text_;
  std::string composition_;
  std::size_t caret_ = 0;
  TextFormat format_;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  TextFieldType type_ = TextFieldType::Dynamic;
  AntiAlias antiAlias_ = AntiAlias::Standard;
  bool wordWrap_ = false, multiline_ = false, selectable_ = true;
  bool background_ = false, border_ = false;
  uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0x000000;
  int maxChars_ = 0;

  // Layout state follows the properties lazily; autoSize moves the field at once, and a new
  // text in a field growing from its left edge fits the box when it is next read.
  mutable double width_ = 100, height_ = 100;
  mutable double scrollX_ = 0, scrollY_ = 0;
  mutable bool dirty_ = true, sizePending_ = false;
  mutable TextLayout layout_;
  mutable std::string cacheKey_;
  Content content_{*this};
};

}  // namespace zen
