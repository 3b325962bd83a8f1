#pragma once
// The web engine lives in a module of its own (zenfall-web.so), loaded on the first real web
// view: its toolkit and engine libraries are tens of megabytes that a run without a web view
// (headless, or no display) never maps. Game and module speak only through these plain C
// tables, so neither needs the other's symbols and the module carries no copy of the game's
// state.
#include <stdint.h>

extern "C" {

enum { ZEN_WEB_ENGINE_API_VERSION = 1 };

typedef struct ZenWebEngineView ZenWebEngineView;

// The game's side of one view. Every call comes on the game thread, from inside pump() or a
// call into the view. self is the game's own pointer, handed back unchanged.
typedef struct ZenWebViewHost {
  void* self;
  // A navigation the page itself started: nonzero cancels it.
  int (*locationChanging)(void* self, const char* uri);
  // A load committed at uri: nonzero stops it.
  int (*locationChange)(void* self, const char* uri);
  void (*error)(void* self, const char* uri, const char* text);
  void (*complete)(void* self);
  void (*title)(void* self, const char* title);
  // The page's process ended; the view shows nothing until it paints again.
  void (*terminated)(void* self);
} ZenWebViewHost;

typedef struct ZenWebEngineApi {
  int version;
  // Nonzero when the engine runs here (its toolkit opened the display); once a process.
  int (*start)(void);
  // Delivers the engine's pending events (bounded), once a frame.
  void (*pump)(void);
  ZenWebEngineView* (*create)(const ZenWebViewHost* host);
  // Sends no more calls to the host and frees the view.
  void (*destroy)(ZenWebEngineView* view);
  void (*resize)(ZenWebEngineView* view, int width, int height);
  void (*loadUri)(ZenWebEngineView* view, const char* uri);
  void (*loadHtml)(ZenWebEngineView* view, const char* html, const char* baseUri);
  void (*stop)(ZenWebEngineView* view);
  // Counts the page's paints and resizes: a new count, a new picture.
  uint64_t (*damages)(ZenWebEngineView* view);
  // Copies the page's top-left width x height into out (premultiplied 0xAARRGGBB, rows of
  // width pixels); nonzero on success.
  int (*copy)(ZenWebEngineView* view, uint32_t* out, int width, int height);
  // kind: 0 down, 1 move, 2 up; in view pixels.
  void (*pointer)(ZenWebEngineView* view, int kind, double x, double y);
} ZenWebEngineApi;

#define ZEN_WEB_ENGINE_ENTRY "zen_web_engine_api"
typedef const ZenWebEngineApi* (*ZenWebEngineEntry)(void);

}  // extern "C"
