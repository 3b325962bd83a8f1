#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/base/Ahead.h"
#include "platform/base/Trace.h"
#include "platform/text/RecentLayouts.h"
#include "platform/text/TextLayout.h"

namespace zen {
namespace {

// The files behind the game's faces: a fontconfig family and style to ask for, and where
// Debian puts the file when fontconfig does not know it (a minimal container, say).
struct FontFile {
  const char* family;
  const char* style;
  const char* knownPaths[3];
};

const FontFile kFiles[] = {
    {"Noto Sans CJK JP", "Regular",
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", nullptr}},
    {"Noto Sans CJK JP", "Bold",
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
      "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc", nullptr}},
    {"DejaVu Sans", "Book", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr}},
    {"DejaVu Sans", "Bold", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr}},
    {"DejaVu Sans Condensed", "Condensed",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", nullptr}},
    {"DejaVu Sans Condensed", "Condensed Bold",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", nullptr}},
    {"DejaVu Sans Mono", "Book",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", nullptr}},
    {"DejaVu Sans Mono", "Bold",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", nullptr}},
};

// Font names used by the game's text-field factory, and the faces they stand for. The main
// font covers Japanese and the Latin scripts of English, Spanish and Indonesian; the
// Chinese and Korean faces are the same Noto family with their own regional glyphs. Plain
// constants: a worker may read them while the program ends.
struct NamedFace {
  const char* name;
  const char* families;
  bool bold;
  const char* language;
};
constexpr NamedFace kFaces[] = {
    {"mainFont", "Noto Sans CJK JP", false, "ja"},
    {"dameFont", "DejaVu Sans,Noto Sans CJK JP", true, "ja"},
    {"main2Font", "DejaVu Sans Condensed,Noto Sans CJK JP", false, "ja"},
    {"zhFont", "Noto Sans CJK TC", false, "zh-tw"},
    {"zhHansFont", "Noto Sans CJK SC", false, "zh-cn"},
    {"koFont", "Noto Sans CJK KR", false, "ko"},
    {Fonts::kDevice, "DejaVu Sans Mono,Noto Sans Mono CJK JP,monospace", false, ""},
};

// Where the file behind f is: known to fontconfig already (inFontDirs), or at one of the
// paths Debian uses, or nowhere (empty).
std::string findFile(FcConfig* config, const FontFile& f, bool& inFontDirs) {
  std::string found;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.family));
  FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(f.style));
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(config, pat, os);
  if (set) {
    for (int i = 0; i < set->nfont && found.empty(); ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file)
        found = reinterpret_cast<const char*>(file);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  inFontDirs = !found.empty();
  if (inFontDirs) return found;
  std::error_code ec;
  for (const char* p : f.knownPaths)
    if (p && std::filesystem::exists(p, ec)) return p;
  return {};
}

// Text sizes are pixels of the logical screen, not points.
constexpr double kResolution = 72.0;

struct FontState {
  std::vector<std::string> files;
  PangoFontMap* fontMap = nullptr;
  PangoContext* contexts[2] = {nullptr, nullptr};
  RecentLayouts recent;

  FontState() {
    // The system's configuration keeps its fonts as fallbacks for scripts players type.
    // A game file that its font dirs do not hold is added from where Debian installs it;
    // one they hold is already there (scanning a CJK collection again costs a tenth of a
    // second and memory for nothing).
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const FontFile& f : kFiles) {
      bool known = false;
      std::string path = findFile(config, f, known);
      if (path.empty()) {
        Trace::line(std::string("font file not found: ") + f.family + " " + f.style);
        continue;
      }
      bool seen = false;
      for (const auto& p : files) seen = seen || p == path;
      if (seen) continue;
      if (known || FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())))
        files.push_back(path);
      else
        Trace::line("font file not loadable: " + path);
    }
    fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    // Pango measures each font it lays text out in once more, in a context of its own made
    // from this map (for the font's average character width). At the map's default resolution,
    // 96, that context would ask fontconfig for every style a second time, each match and sort
    // of the installed fonts on two new threads; at the contexts' own it finds their matches.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), kResolution);
    FcConfigDestroy(config);  // the font map holds its own reference
    for (int i = 0; i < 2; ++i) {
      PangoContext* ctx = pango_font_map_create_context(fontMap);
      cairo_font_options_t* opt = cairo_font_options_create();
      cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
      if (i == int(AntiAlias::Standard)) {
        cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
        pango_context_set_round_glyph_positions(ctx, FALSE);
      } else {
        cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
        pango_context_set_round_glyph_positions(ctx, TRUE);
      }
      pango_cairo_context_set_font_options(ctx, opt);
      cairo_font_options_destroy(opt);
      pango_cairo_context_set_resolution(ctx, kResolution);
      contexts[i] = ctx;
    }
  }
};

// The state being readied on its own thread, for that thread's sample layouts.
thread_local FontState* readying = nullptr;

// Whether the state was asked for yet, by prepare or by a first use: under the lock, so that
// a first use either finds the readying under way or keeps a later prepare from starting it.
std::mutex startMutex;
bool asked = false;
// Set by a first use that finds the readying still going: the worker hands the state over
// after the sample it is laying out instead of keeping the frame waiting for the rest, which
// are then laid out where first used. A taker that means to wait for every style leaves it unset.
std::atomic<bool> hurry{false};
thread_local bool patient = false;

Ahead<std::shared_ptr<FontState>>& ahead() {
  static Ahead<std::shared_ptr<FontState>> a;
  return a;
}

FontState& state() {
  if (readying) return *readying;
  static const std::shared_ptr<FontState> s = [] {
    {
      std::lock_guard lock(startMutex);
      asked = true;
    }
    if (!patient) hurry.store(true, std::memory_order_relaxed);
    return ahead().take([] { return std::make_shared<FontState>(); });
  }();
  return *s;
}

void paintSamples(const std::vector<FontStyle>& styles, const std::vector<Fonts::Sample>& samples) {
  // Wide enough for the samples in the largest styles: glyphs painted outside the surface
  // would not be drawn, and their drawn shapes are what is kept for later.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4096, 128);
  cairo_t* cr = cairo_create(surface);
  TextLayout layout;
  // Each sample of a style in turn: a hurried hand-over waits for one layout at most.
  for (std::size_t i = 0; i < styles.size() * samples.size(); ++i) {
    if (hurry.load(std::memory_order_relaxed)) break;
    const FontStyle& st = styles[i / samples.size()];
    const Fonts::Sample& sample = samples[i % samples.size()];
    TextLayout::Params p;
    p.text = sample.text;
    p.format.font = st.font;
    p.format.size = st.size;
    p.format.bold = st.bold;
    p.antiAlias = st.antiAlias;
    layout.set(p);
    if (sample.painted) layout.paint(cr, 0, 0, layout.textWidth());
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

const std::vector<std::string>& Fonts::ensureLoaded() { return state().files; }

void Fonts::prepare(std::vector<FontStyle> styles, std::vector<Sample> samples) {
  std::lock_guard lock(startMutex);
  if (asked) return;
  asked = true;
  ahead().start([styles = std::move(styles), samples = std::move(samples)] {
    auto s = std::make_shared<FontState>();
    readying = s.get();
    paintSamples(styles, samples);
    readying = nullptr;
    return s;
  });
}

void Fonts::finishPreparing() {
  patient = true;
  state();
  patient = false;
}

bool Fonts::started() {
  std::lock_guard lock(startMutex);
  return asked;
}

FontFace Fonts::face(const std::string& name) {
  for (const NamedFace& f : kFaces)
    if (name == f.name) return FontFace{f.families, f.bold, f.language};
  return FontFace{name.empty() ? kFaces[0].families : name, false, ""};
}

PangoFontDescription* Fonts::newDescription(const std::string& name, double sizePx, bool bold) {
  FontFace f = face(name);
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, f.families.c_str());
  pango_font_description_set_absolute_size(d, sizePx * PANGO_SCALE);
  pango_font_description_set_weight(d, (bold || f.bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return d;
}

PangoContext* Fonts::context(AntiAlias aa) { return state().contexts[aa == AntiAlias::Sharp ? 1 : 0]; }

RecentLayouts& Fonts::recentLayouts() { return state().recent; }

}  // namespace zen

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig and Pango keep their pattern and font-set caches for the life of the process
// in forms the leak checker cannot follow (offset-encoded pointers, a worker thread's
// results). They are the libraries' own caches, not leaks of ours. The web engine's toolkit
// (GLib, GTK, WebKit) likewise keeps what it allocates until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libgio-2.0.so\n"
         "leak:libgtk-3.so\n"
         "leak:libgdk-3.so\n"
         "leak:libwebkit2gtk-4.1.so\n"
         "leak:libjavascriptcoregtk-4.1.so\n"
         "leak:libdbus-1.so\n";
}
#endif
