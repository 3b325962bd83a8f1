#pragma once
#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace zen {

// Anti-aliasing of a text field: Standard keeps glyph outlines and positions unhinted;
// Sharp snaps them to the pixel grid, which reads better at small sizes.
enum class AntiAlias { Standard, Sharp };

// What a font name of the game stands for: a Pango family list (first family first, the
// rest as fallbacks) and whether the face is always bold.
struct FontFace {
  std::string families;
  bool bold = false;
  std::string language;  // BCP 47 tag: picks the regional glyph forms of the CJK faces
};

// The game's fonts by name, over the Noto CJK and DejaVu files the project installs. The
// files are found through fontconfig, or at Debian's paths when fontconfig does not know
// them (then they are added to the text engine's own configuration); every other installed
// font serves as a fallback for scripts the game's faces lack. A name nobody registered is
// taken as a family name.
class Fonts {
 public:
  // The device font: monospaced, with fallback to any installed script for typed text.
  static constexpr const char* kDevice = "_typewriter";

  // Registers the font files (idempotent). Returns the files that were registered.
  static const std::vector<std::string>& ensureLoaded();

  static FontFace face(const std::string& name);

  // A font description for name at size pixels (bold adds weight to any face).
  static PangoFontDescription* newDescription(const std::string& name, double sizePx, bool bold);

  // The shared Pango context of one anti-aliasing mode (owned here, lives for the app).
  static PangoContext* context(AntiAlias aa);
};

}  // namespace zen
