#pragma once
#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace zen {

class RecentLayouts;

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

// A style text is laid out in: a font name of Fonts, a size in pixels, the weight and the
// anti-aliasing mode.
struct FontStyle {
  std::string font;
  double size = 12;
  bool bold = false;
  AntiAlias antiAlias = AntiAlias::Standard;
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
  // The layouts made last in these fonts (owned here with the contexts).
  static RecentLayouts& recentLayouts();

  // A text the readying lays out in every style, and whether it paints it too.
  struct Sample {
    std::string text;
    bool painted = false;
  };

  // Readies the fonts on one of the game's background workers: reads the font configuration, opens the files
  // and lays out each of samples in each of styles, in order, painting those so marked, so that the first
  // texts a screen lays out in them do not pay for it (reading the configuration alone takes several
  // milliseconds, a new style about one). A painted sample's glyphs are drawn and kept by the text
  // engine for the life of the process, whether or not a screen ever paints them. The worker makes a font configuration, text
  // contexts and layout cache of its own and hands them over whole; no other thread uses the
  // fonts meanwhile. A first use that comes while the worker is still at it waits only for
  // the sample it is laying out: the worker hands over what it has, and styles it did not come
  // to are laid out where first used (so styles go first-needed first). A first use with no worker
  // begun does the readying itself. Only the first call counts, and only before any use.
  static void prepare(std::vector<FontStyle> styles, std::vector<Sample> samples);
  // Waits for a readying begun by prepare to finish every style, and takes the fonts (a bench
  // timing it, a test comparing what it made). Else as a first use.
  static void finishPreparing();
  // Whether the fonts were readied or asked for yet in this process (tests).
  static bool started();
};

}  // namespace zen
