#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Utf16.h"
#include "platform/text/RecentLayouts.h"

namespace zen {

void TextLayout::LayoutDeleter::operator()(PangoLayout* l) const {
  if (l) g_object_unref(l);
}

// Building at once, with empty text, gives the measuring and painting methods a layout even before
// the first set().
TextLayout::TextLayout() { rebuild(); }
TextLayout::~TextLayout() = default;

void TextLayout::set(const Params& p) {
  if (built_ && p == params_) return;
  params_ = p;
  rebuild();
}

namespace {

// What a layout's shapes depend on: its params but the colour and the alignment, which only
// painting applies.
TextLayout::Params shapeOf(TextLayout::Params p) {
  // Fixed values make params that differ only in these two compare equal, so red centred text and
  // black left-aligned text can share one layout.
  p.format.color = 0;
  p.format.align = TextAlign::Left;
  return p;
}

}  // namespace

double TextLayout::sizeOf(const TextFormat& f) { return std::isfinite(f.size) ? std::max(1.0, f.size) : 12.0; }

PangoLayout* TextLayout::newPangoLayout(const Params& params, const std::string& shaped) {
  const TextFormat& f = params.format;
  PangoLayout* l = pango_layout_new(Fonts::context(params.antiAlias));

  const double size = sizeOf(f);
  PangoFontDescription* desc = Fonts::newDescription(f.font, size, f.bold);
  pango_layout_set_font_description(l, desc);
  pango_font_description_free(desc);

  PangoAttrList* attrs = pango_attr_list_new();
  std::string lang = Fonts::face(f.font).language;
  if (!lang.empty())
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(lang.c_str())));
  // Lines are 1.1 em apart, as on the game's original screens: the CJK faces' own line
  // height (about 1.45 em) would make every multi-line layout taller than it was designed.
  pango_attr_list_insert(attrs, pango_attr_line_height_new_absolute(lineHeightUnits(size)));
  if (f.letterSpacing != 0 && std::isfinite(f.letterSpacing))
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(toInt(f.letterSpacing * PANGO_SCALE)));
  std::size_t us = std::min(params.underlineStart, shaped.size());
  std::size_t ue = std::min(params.underlineEnd, shaped.size());
  if (ue > us) {
    PangoAttribute* u = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    u->start_index = guint(us);
    u->end_index = guint(ue);
    pango_attr_list_insert(attrs, u);
  }
  pango_layout_set_attributes(l, attrs);
  pango_attr_list_unref(attrs);

  pango_layout_set_spacing(l, toInt(f.leading * PANGO_SCALE));
  if (params.wrapWidth >= 0 && std::isfinite(params.wrapWidth)) {
    pango_layout_set_width(l, toInt(params.wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(l, PANGO_ALIGN_LEFT);
  pango_layout_set_text(l, shaped.c_str(), int(shaped.size()));
  return l;
}

int TextLayout::lineHeightUnits(double size) { return toInt(size * kLineHeightEm * PANGO_SCALE); }

void TextLayout::rebuild() {
  built_ = true;
  ++builds_;
  shaped_ = sanitizeUtf8(params_.text);
  layout_.reset();
  // An empty text is one line of the line height and no width, whatever its font. Pango
  // would measure it in the font it picks for the context's language rather than the text's,
  // a font match of its own for every style, made on Pango's matching thread while this one
  // waits; so it is not asked. Its Pango layout is made only for a caret (pango()).
  if (shaped_.empty()) {
    width_ = 0;
    height_ = double(lineHeightUnits(sizeOf(params_.format))) / PANGO_SCALE;
    return;
  }
  const Params shape = shapeOf(params_);
  // The fonts first: on the frame thread this waits for fonts being readied elsewhere, whose
  // layouts come with them.
  Fonts::context(params_.antiAlias);
  RecentLayouts& recent = Fonts::recentLayouts();
  if (const RecentLayouts::Layout* r = recent.find(shape)) {
    layout_.reset(static_cast<PangoLayout*>(g_object_ref(r->layout)));
    width_ = r->width;
    height_ = r->height;
    return;
  }
  layout_.reset(newPangoLayout(params_, shaped_));
  PangoLayout* l = layout_.get();

  // Width is the widest line's advance; the height runs from the first line's top to the
  // last line's bottom, the leading only between lines.
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  double w = 0;
  for (GSList* it = pango_layout_get_lines_readonly(l); it; it = it->next) {
    PangoRectangle lr;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(it->data), nullptr, &lr);
    w = std::max(w, double(lr.width) / PANGO_SCALE);
  }
  width_ = w;
  height_ = std::max(0.0, double(logical.height) / PANGO_SCALE);
  recent.add(shape, l, width_, height_);
}

PangoLayout* TextLayout::pango() const {
  if (!layout_) layout_.reset(newPangoLayout(params_, shaped_));
  return layout_.get();
}

int TextLayout::lineCount() const { return shaped_.empty() ? 1 : pango_layout_get_line_count(pango()); }

int TextLayout::unknownGlyphs() const { return shaped_.empty() ? 0 : pango_layout_get_unknown_glyphs_count(pango()); }

double TextLayout::lineOffset(int line, double boxWidth) const {
  if (params_.format.align == TextAlign::Left) return 0;
  PangoLayoutLine* ln = pango_layout_get_line_readonly(pango(), line);
  if (!ln) return 0;
  PangoRectangle lr;
  pango_layout_line_get_extents(ln, nullptr, &lr);
  double spare = boxWidth - double(lr.width) / PANGO_SCALE;
  if (spare <= 0) return 0;
  return params_.format.align == TextAlign::Center ? spare / 2 : spare;
}

void TextLayout::paint(cairo_t* cr, double x, double y, double boxWidth) const {
  if (shaped_.empty()) return;  // nothing to draw: an empty line has no glyphs, no underline
  PangoLayout* l = pango();
  uint32_t c = params_.format.color;
  cairo_save(cr);
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  PangoLayoutIter* it = pango_layout_get_iter(l);
  int line = 0;
  do {
    PangoLayoutLine* ln = pango_layout_iter_get_line_readonly(it);
    double baseline = double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE;
    cairo_move_to(cr, x + lineOffset(line, boxWidth), y + baseline);
    pango_cairo_show_layout_line(cr, ln);
    ++line;
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  cairo_restore(cr);
}

TextLayout::Rect TextLayout::caretRect(std::size_t byteIndex, double boxWidth) const {
  // The caret of an empty text has the height of the font's ascent and descent: measured.
  PangoLayout* l = pango();
  int index = int(std::min(byteIndex, shaped_.size()));
  int line = 0, xpos = 0;
  pango_layout_index_to_line_x(l, index, FALSE, &line, &xpos);
  PangoRectangle strong;
  pango_layout_get_cursor_pos(l, index, &strong, nullptr);
  return Rect{double(strong.x) / PANGO_SCALE + lineOffset(line, boxWidth),
              double(strong.y) / PANGO_SCALE, 1, double(strong.height) / PANGO_SCALE};
}

}  // namespace zen
