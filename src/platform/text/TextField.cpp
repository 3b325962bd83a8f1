#include "platform/text/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <charconv>

#include "platform/base/Utf16.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

void setRgb(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Byte length of the UTF-8 sequence that ends at end (text is well-formed).
std::size_t previousLength(const std::string& s, std::size_t end) {
  // Steps back over continuation bytes (10xxxxxx) to the lead byte. For "aé" and end 3, byte 2
  // (0xA9) continues and byte 1 (0xC3) stops the loop, giving 2. At end 0 the result is 0.
  std::size_t i = end;
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return end - i;
}

// at must be the first byte of a character inside the text; the result is 1 or more without a look
// at that byte.
std::size_t nextLength(const std::string& s, std::size_t at) {
  std::size_t i = at + 1;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i - at;
}

}  // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(const std::string& utf8) {
  std::string clean = sanitizeUtf8(utf8);
  // The same text again (a line being typed out stays set for some frames, a label is set
  // at each refresh) changes nothing, and is not laid out again.
  if (clean == text_ && composition_.empty() && caret_ == text_.size()) return;
  text_ = std::move(clean);
  composition_.clear();
  caret_ = text_.size();
  // A field that grows from its left edge moves nothing when its text changes, so its box is
  // fitted when it is next read or drawn: a line typed out a few letters a frame is laid
  // out once a shown frame, not at every change, and not at all while nothing is shown.
  if (autoSize_ == TextFieldAutoSize::Left && type_ == TextFieldType::Dynamic) {
    dirty_ = true;
    sizePending_ = true;
    return;
  }
  changed();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  if (f == format_) return;
  format_ = f;
  changed();
}

void TextField::setTextColor(uint32_t rgb) {
  if (format_.color == rgb) return;
  format_.color = rgb;
  changed();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
  update();  // the box a pending fit gives is where the new rule starts from
  autoSize_ = a;
  changed();
}

void TextField::setWordWrap(bool v) {
  update();  // wrapping starts from the box a pending fit gives
  wordWrap_ = v;
  changed();
}

void TextField::setAntiAliasType(AntiAlias a) {
  antiAlias_ = a;
  changed();
}

void TextField::setWidth(double w) {
  width_ = std::max(0.0, w);
  changed();
}

void TextField::setHeight(double h) {
  height_ = std::max(0.0, h);
  changed();
}

void TextField::setBackground(bool v) { background_ = v; changed(); }
void TextField::setBackgroundColor(uint32_t rgb) { backgroundColor_ = rgb; changed(); }
void TextField::setBorder(bool v) { border_ = v; changed(); }
void TextField::setBorderColor(uint32_t rgb) { borderColor_ = rgb; changed(); }

void TextField::setType(TextFieldType t) {
  if (t == type_) return;
  update();
  type_ = t;
  if (t == TextFieldType::Input)
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::onPress);
  else
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &TextField::onPress);
  changed();
}

double TextField::textWidth() const { update(); return layout_.textWidth(); }
double TextField::textHeight() const { update(); return layout_.textHeight(); }
int TextField::numLines() const { update(); return layout_.lineCount(); }

const TextLayout& TextField::layout() const {
  update();
  return layout_;
}

// The composition is spliced in without entering text_: "abcd" with the caret at 2 and composition
// "XY" shows as "abXYcd", underlined from byte 2 up to 4.
std::string TextField::shownText() const {
  if (composition_.empty()) return text_;
  return text_.substr(0, caret_) + composition_ + text_.substr(caret_);
}

void TextField::changed() {
  dirty_ = true;
  if (autoSize_ != TextFieldAutoSize::None) applyAutoSize();
}

void TextField::update() const {
  if (!dirty_) return;
  dirty_ = false;
  TextLayout::Params p;
  p.text = shownText();
  p.format = format_;
  p.antiAlias = antiAlias_;
  p.wrapWidth = wordWrap_ ? std::max(0.0, width_ - 2 * kGutter) : -1;
  if (!composition_.empty()) {
    p.underlineStart = caret_;
    p.underlineEnd = caret_ + composition_.size();
  }
  layout_.set(p);
  if (sizePending_) {
    sizePending_ = false;
    fitBox();
  }

  // An input field scrolls so the caret stays inside the box.
  scrollX_ = scrollY_ = 0;
  if (type_ == TextFieldType::Input) {
    double innerW = width_ - 2 * kGutter, innerH = height_ - 2 * kGutter;
    auto c = layout_.caretRect(caret_ + composition_.size(), innerW);
    if (!wordWrap_ && c.x + c.width > innerW) scrollX_ = c.x + c.width - innerW;
    if (c.y + c.height > innerH) scrollY_ = c.y + c.height - innerH;
  }

  // Numbers written by to_chars (doubles as the shortest text that reads back as the same
  // value): a string stream costs a text field's refresh more than its layout.
  std::string& k = cacheKey_;
  k.assign("tf|");
  auto put = [&k](auto v, char after) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    k.append(buf, r.ptr);
    k += after;
  };
  k += layout_.shapedText();
  k += '|';
  put(composition_.size(), '|');
  k += format_.font;
  k += '|';
  put(format_.size, '|');
  put(format_.color, '|');
  put(format_.leading, '|');
  put(format_.letterSpacing, '|');
  put(int(format_.bold), '|');
  put(int(format_.align), '|');
  put(int(antiAlias_), '|');
  put(width_, 'x');
  put(height_, '|');
  put(int(wordWrap_), '|');
  put(int(background_), ',');
  put(backgroundColor_, '|');
  put(int(border_), ',');
  put(borderColor_, '|');
  put(scrollX_, ',');
  put(scrollY_, '|');
  put(caret_, '|');
}

void TextField::fitBox() const {
  if (!wordWrap_) width_ = layout_.textWidth() + 2 * kGutter;
  height_ = layout_.textHeight() + 2 * kGutter;
}

void TextField::applyAutoSize() {
  update();
  if (!wordWrap_) {
    const double newW = layout_.textWidth() + 2 * kGutter;
    double shift = 0;
    if (autoSize_ == TextFieldAutoSize::Center) shift = (width_ - newW) / 2;
    if (autoSize_ == TextFieldAutoSize::Right) shift = width_ - newW;
    if (shift != 0) setX(x() + shift * scaleX());
  }
  fitBox();
  dirty_ = true;  // the box changed: scroll and cache key follow
}

// --- Editing ---

bool TextField::insertText(const std::string& utf8) {
  std::string in = sanitizeUtf8(utf8);
  std::string clean;
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '\r') {
      // In a CR LF pair the CR is skipped and the LF stands for both; a lone CR becomes LF.
      // "a\r\nb" gives "a\nb" in a multiline field and "ab" otherwise.
      if (i + 1 < in.size() && in[i + 1] == '\n') continue;
      c = '\n';
    }
    if (c == '\n' && !multiline_) continue;
    // The unsigned cast lets UTF-8 bytes from 0x80 up pass; as negative chars they would be
    // dropped with the control characters.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') continue;
    clean += c;
  }
  composition_.clear();
  if (maxChars_ > 0) {
    std::size_t used = utf16Length(text_);
    // setText() may have left more than maxChars_ units, and without the comparison the unsigned
    // subtraction would wrap to a huge room. A limit of 10 with 8 used leaves 2.
    std::size_t room = used >= std::size_t(maxChars_) ? 0 : std::size_t(maxChars_) - used;
    clean = utf16Prefix(clean, room);
  }
  // The composition is already cleared, so the layout must follow even though nothing was inserted
  // and no CHANGE event is sent.
  if (clean.empty()) {
    changed();
    return false;
  }
  text_.insert(caret_, clean);
  caret_ += clean.size();
  edited();
  return true;
}

void TextField::setComposition(const std::string& utf8) {
  std::string c = sanitizeUtf8(utf8);
  if (c == composition_) return;
  composition_ = c;
  changed();
}

void TextField::backspace() {
  if (!composition_.empty() || caret_ == 0) return;
  std::size_t n = previousLength(text_, caret_);
  text_.erase(caret_ - n, n);
  caret_ -= n;
  edited();
}

// Each step passes one whole UTF-8 sequence, so caret_ does not land inside one, and steps beyond
// either end are dropped. During a composition the caret stays, as it marks where the composition
// is shown.
void TextField::moveCaret(int characters) {
  if (!composition_.empty()) return;
  for (; characters < 0 && caret_ > 0; ++characters) caret_ -= previousLength(text_, caret_);
  for (; characters > 0 && caret_ < text_.size(); --characters) caret_ += nextLength(text_, caret_);
  changed();
}

// The byte count is at least the character count, so it is always enough steps to reach the end in
// question.
void TextField::caretToStart() { moveCaret(-int(text_.size())); }
void TextField::caretToEnd() { moveCaret(int(text_.size())); }

// changed() runs first so that a CHANGE handler already reads the new box and layout.
void TextField::edited() {
  changed();
  dispatchEvent(Event::CHANGE, true);
}

void TextField::focus() {
  if (Stage* s = stage()) s->setFocus(this);
  changed();
}

bool TextField::hasFocus() const {
  Stage* s = stage();
  return s && s->focus() == this;
}

void TextField::onPress(MouseEvent&) {
  if (type_ == TextFieldType::Input) focus();
}

// --- Painting ---

Rect TextField::Content::contentBounds() const {
  field_.update();
  return {0, 0, field_.width_, field_.height_};
}

std::string TextField::Content::contentCacheKey() const {
  field_.update();
  // Focus moves through the stage, not through the field, so it is read here.
  bool caretShown = field_.type_ == TextFieldType::Input && field_.hasFocus();
  return caretShown ? field_.cacheKey_ + "|focus" : field_.cacheKey_;
}

void TextField::Content::paintContent(cairo_t* cr) const {
  const TextField& f = field_;
  f.update();
  double w = f.width_, h = f.height_;
  cairo_save(cr);
  if (f.background_) {
    setRgb(cr, f.backgroundColor_);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
  }
  // Text outside the box is cut, as the box is what the field shows.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  double ox = kGutter - f.scrollX_, oy = kGutter - f.scrollY_;
  f.layout_.paint(cr, ox, oy, w - 2 * kGutter);
  if (f.type_ == TextFieldType::Input && f.hasFocus()) {
    // Uses the same index and inner width as update(), so the caret drawn is the one that was
    // scrolled into view.
    auto c = f.layout_.caretRect(f.caret_ + f.composition_.size(), w - 2 * kGutter);
    setRgb(cr, f.format_.color);
    cairo_rectangle(cr, ox + c.x, oy + c.y, 1, c.height);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (f.border_) {
    cairo_save(cr);
    setRgb(cr, f.borderColor_);
    cairo_set_line_width(cr, 1);
    // The half-pixel inset puts the 1-wide line on whole pixels: for w 100 the sides cover 0 to 1
    // and 99 to 100. It comes after the restore, so the clip no longer applies.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace zen
