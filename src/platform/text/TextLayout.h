#pragma once
#include <memory>
#include <string>

#include "platform/text/Fonts.h"
#include "platform/text/TextFormat.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace zen {

// One laid-out block of text over Pango: what a text field measures and paints. Rebuilds
// its Pango layout only when something that changes the shapes changed.
class TextLayout {
 public:
  // Distance between the baselines of two lines, in ems of the font size.
  static constexpr double kLineHeightEm = 1.1;
  struct Params {
    std::string text;           // UTF-8; ill-formed bytes are replaced before shaping
    TextFormat format;
    AntiAlias antiAlias = AntiAlias::Standard;
    double wrapWidth = -1;      // < 0: no wrapping; "\n" always starts a new line
    // A span of the text drawn underlined (an input method's composition), in bytes.
    std::size_t underlineStart = 0, underlineEnd = 0;
    bool operator==(const Params&) const = default;
  };

  struct Rect { double x = 0, y = 0, width = 0, height = 0; };

  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void set(const Params& p);
  const Params& params() const { return params_; }
  const std::string& shapedText() const { return shaped_; }

  // Width of the widest line and height of all lines with the leading between them.
  double textWidth() const { return width_; }
  double textHeight() const { return height_; }
  int lineCount() const;
  // Characters no available font could draw (shown as boxes).
  int unknownGlyphs() const;

  // Paints with the text's top-left at (x, y); each line is aligned within boxWidth.
  void paint(cairo_t* cr, double x, double y, double boxWidth) const;

  // The caret before byte index of the text, relative to the text's top-left.
  Rect caretRect(std::size_t byteIndex, double boxWidth) const;

  // How many times the Pango layout was rebuilt: tests check the cache.
  int builds() const { return builds_; }

  // A new Pango layout of shaped (the sanitised text of p) in p's font, size, spacings and
  // wrapping, as this class lays texts out (the caller owns it): what it measures is what
  // this class measures.
  static PangoLayout* newPangoLayout(const Params& p, const std::string& shaped);

 private:
  static double sizeOf(const TextFormat& f);
  static int lineHeightUnits(double size);
  double lineOffset(int line, double boxWidth) const;
  void rebuild();
  // The Pango layout, made now if it was not (an empty text has none until asked).
  PangoLayout* pango() const;

  struct LayoutDeleter { void operator()(PangoLayout* l) const; };
  mutable std::unique_ptr<PangoLayout, LayoutDeleter> layout_;
  Params params_;
  std::string shaped_;
  double width_ = 0, height_ = 0;
  int builds_ = 0;
  bool built_ = false;
};

}  // namespace zen
