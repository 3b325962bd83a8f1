#include "platform/app/WindowRunner.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/app/DrawAheadSlice.h"
#include "platform/app/FrameClock.h"
#include "platform/app/Session.h"
#include "platform/app/GpuProbe.h"
#include "platform/app/StageViewport.h"
#include "platform/app/StopSignal.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "platform/timer/RepeatTimer.h"

namespace zen {
namespace {

std::function<Image(int)>& iconMaker() {
  static std::function<Image(int)> f;
  return f;
}

struct WindowDeleter { void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); } };
struct RendererDeleter { void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); } };
struct TextureDeleter { void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); } };
struct SurfaceDeleter { void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); } };

// SDL_Init and SDL_Quit as one object.
struct SdlVideo {
  bool ok = false;
  SdlVideo() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlVideo() { if (ok) SDL_Quit(); }
};

// The window's first size: the stage at scale 1, or smaller to fit the desktop.
void initialSize(int stageW, int stageH, int& w, int& h) {
  w = stageW;
  h = stageH;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Room for the title bar; at scale 1 whenever the stage fits, so nothing is resampled.
    double s = std::min({1.0, double(usable.w) / stageW, (usable.h - 48.0) / stageH});
    w = std::max(1, toInt(stageW * s));
    h = std::max(1, toInt(stageH * s));
  }
}

class Window {
 public:
  Window(Session& session, const char* title, GpuProbe::Answer gpu) : session_(session) {
    Stage& st = session.stage();
    int w, h;
    initialSize(st.stageWidth(), st.stageHeight(), w, h);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return;
    setWindowIcon();
    // Where the probe found no GPU, no GL is loaded into this process at all.
    if (gpu != GpuProbe::Answer::NoGpu)
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_ || GpuProbe::drawsOnCpu(renderer_.get())) {
      // A GL that rasterises on the CPU turns every present into shader work on all cores.
      // Without a GPU, frames are drawn straight into the window's own pixels instead: no
      // texture, no second copy, no conversion between pixel formats.
      renderer_.reset();
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (directSurface()) {
        direct_ = true;
        SDL_StopTextInput();
        return;
      }
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) return;
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
      refreshMs_ = 1000.0 / mode.refresh_rate;
    // SDL starts with text input on; it stays off until a text field has the focus.
    SDL_StopTextInput();
  }

  bool ok() const { return window_ && (renderer_ || direct_); }

  // The window's own pixels, when cairo can draw into them as they are.
  SDL_Surface* directSurface() const {
    SDL_Surface* ws = SDL_GetWindowSurface(window_.get());
    if (!ws || !ws->pixels || SDL_MUSTLOCK(ws)) return nullptr;
    const Uint32 f = ws->format->format;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 ? ws : nullptr;
  }

  void setWindowIcon() {
    if (!iconMaker()) return;
    // Straight ARGB, as the art is made; SDL copies the pixels.
    Image icon = iconMaker()(64);
    if (icon.width <= 0) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window_.get(), s);
    SDL_FreeSurface(s);
  }

  int loop() {
    StageDriver& d = session_.driver();
    FrameClock clock;
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    bool running = true, dirty = true;
    int status = 0;
    std::string error;
    while (running) {
      SDL_Event e;
      bool stopped = clock.frameRate() <= 0 && !dirty && !exposed_;
      // Stopped ticks (the app "in the background"): sleep until something happens.
      if (stopped && SDL_WaitEventTimeout(&e, 250)) handle(e, running, dirty);
      while (SDL_PollEvent(&e)) handle(e, running, dirty);
      if (StopSignal::raised()) running = false;
      if (!running) break;

      uint64_t now = SDL_GetPerformanceCounter();
      const auto frameStart = std::chrono::steady_clock::now();
      double ms = (now - last) * 1000.0 / freq;
      last = now;
      // Display intervals a hair off the refresh period count as exactly one period, so
      // 30 ticks on a 60 Hz display fall on every second vsync rather than drifting.
      if (vsync_ && refreshMs_ > 0 && std::fabs(ms - refreshMs_) < 1.0) ms = refreshMs_;
      clock.setFrameRate(session_.stage().frameRate());
      for (int n = clock.advance(ms); n > 0 && running; --n) {
        if (!session_.runTick(error)) {
          std::fprintf(stderr, "zenfall: %s\n", error.c_str());
          status = 1;
        }
        dirty = true;
        if (session_.finished()) running = false;
      }
      syncTextInput(d);
      // A frame that would show what the window already shows is neither drawn nor presented
      // again: an idle title, field or dialog then costs next to nothing. The window's own
      // events (exposed, resized) always redraw.
      bool presented = false;
      if (dirty || exposed_) {
        if (direct_) {
          // Only the parts of the window's picture that changed are drawn and shown.
          presented = drawDirect(exposed_);
        } else {
          const auto digest = Renderer::sceneDigest(session_.stage(), textureBase());
          if (exposed_ || !digest || digest != shownDigest_) {
            draw();
            SDL_RenderClear(renderer_.get());
            if (texture_) SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dest_);
            SDL_RenderPresent(renderer_.get());
            presented = true;
            shownDigest_ = digest;
          }
        }
        dirty = exposed_ = false;
      }
      // What is left of the frame's time goes to the pictures the next screens will show first.
      const double spentMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
      if (const double sliceMs = DrawAheadSlice::ms(spentMs); sliceMs > 0)
        session_.renderer().drawAhead(session_.stage(), std::chrono::steady_clock::now() +
                                                            std::chrono::microseconds(int64_t(sliceMs * 1000)));
      // Without a present to wait on, the loop sleeps until the next tick is due.
      if (!vsync_ || !presented) {
        double wait = std::clamp(clock.msUntilNextTick(), 1.0, 16.0);
        SDL_Delay(Uint32(wait));
      }
    }
    // Closing is the app leaving the foreground for good: the game saves as it does on
    // deactivation.
    d.deactivate();
    return status;
  }

 private:
  void handle(const SDL_Event& e, bool& running, bool& dirty) {
    StageDriver& d = session_.driver();
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            d.deactivate();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) d.activate();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          double x, y;
          toStage(e.button.x, e.button.y, x, y);
          SDL_CaptureMouse(SDL_TRUE);
          pressed_ = true;
          d.pointerDown(x, y);
          dirty = true;
        }
        break;
      case SDL_MOUSEMOTION:
        // A finger only moves while it touches.
        if (pressed_) {
          double x, y;
          toStage(e.motion.x, e.motion.y, x, y);
          d.pointerMove(x, y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          double x, y;
          toStage(e.button.x, e.button.y, x, y);
          SDL_CaptureMouse(SDL_FALSE);
          pressed_ = false;
          d.pointerUp(x, y);
          dirty = true;
        }
        break;
      case SDL_TEXTINPUT:
        d.typeText(e.text.text);
        dirty = true;
        break;
      case SDL_TEXTEDITING:
        d.compose(e.edit.text);
        dirty = true;
        break;
      case SDL_TEXTEDITING_EXT:
        d.compose(e.editExt.text ? e.editExt.text : "");
        SDL_free(e.editExt.text);
        dirty = true;
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE: d.backspace(); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: d.enter(); break;
          case SDLK_LEFT: d.caretLeft(); break;
          case SDLK_RIGHT: d.caretRight(); break;
          case SDLK_HOME: d.caretHome(); break;
          case SDLK_END: d.caretEnd(); break;
          default: return;
        }
        dirty = true;
        break;
    }
  }

  void sizes(int& ww, int& wh, int& dw, int& dh) const {
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (direct_)
      SDL_GetWindowSizeInPixels(window_.get(), &dw, &dh);
    else
      SDL_GetRendererOutputSize(renderer_.get(), &dw, &dh);
  }

  void toStage(int wx, int wy, double& sx, double& sy) const {
    int ww, wh, dw, dh;
    sizes(ww, wh, dw, dh);
    const Stage& st = session_.stage();
    StageViewport::fit(st.stageWidth(), st.stageHeight(), dw, dh)
        .toStage(wx, wy, ww, wh, dw, dh, sx, sy);
  }

  // Text input follows the stage's focus; the input method's window goes by the caret.
  void syncTextInput(StageDriver& d) {
    TextField* f = d.focusedField();
    if (!f) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    auto c = f->layout().caretRect(f->caretIndex(), f->boxWidth() - 2 * TextField::kGutter);
    Point top = f->localToGlobal({c.x + TextField::kGutter, c.y + TextField::kGutter});
    Point bottom = f->localToGlobal({c.x + TextField::kGutter, c.y + TextField::kGutter + c.height});
    int ww, wh, dw, dh;
    sizes(ww, wh, dw, dh);
    const Stage& st = session_.stage();
    auto v = StageViewport::fit(st.stageWidth(), st.stageHeight(), dw, dh);
    double px = dw > 0 ? double(ww) / dw : 1, py = dh > 0 ? double(wh) / dh : 1;
    SDL_Rect r;
    r.x = toInt((v.x + top.x * v.scale) * px);
    r.y = toInt((v.y + top.y * v.scale) * py);
    r.w = 1;
    r.h = std::max(1, toInt((bottom.y - top.y) * v.scale * py));
    if (r.x != imeRect_.x || r.y != imeRect_.y || r.h != imeRect_.h) {
      imeRect_ = r;
      SDL_SetTextInputRect(&r);
    }
  }

  // Renders what changed of the stage into the window's own pixels, which keep the last
  // frame, and shows the parts that were drawn; the bars beside a stage that does not fill
  // the window are painted when the window needs its whole picture. False when nothing was
  // shown.
  bool drawDirect(bool whole) {
    SDL_Surface* ws = directSurface();
    if (!ws) return false;
    const Stage& st = session_.stage();
    auto v = StageViewport::fit(st.stageWidth(), st.stageHeight(), ws->w, ws->h);
    v.width = std::min(v.width, ws->w - v.x);
    v.height = std::min(v.height, ws->h - v.y);
    if (v.width <= 0 || v.height <= 0 || v.x < 0 || v.y < 0) return false;
    if (whole) {
      SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
      session_.renderer().forgetShownFrame();
    }
    auto* origin = static_cast<unsigned char*>(ws->pixels) + std::size_t(v.y) * ws->pitch + std::size_t(v.x) * 4;
    // Either format is four bytes a pixel with blue first; the frame is opaque, so the
    // fourth byte is never read as alpha.
    const cairo_format_t format =
        ws->format->format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    auto frame = frameOver(origin, ws->pitch, format, v.width, v.height);
    if (!frame) return false;
    const auto boxes = session_.renderer().renderStageChanges(st, frame.get(), baseFor(v.width, v.height));
    cairo_surface_flush(frame.get());
    if (whole) {
      SDL_UpdateWindowSurface(window_.get());
      return true;
    }
    if (boxes.empty()) return false;
    std::vector<SDL_Rect> rects;
    for (const PixelBox& b : boxes) rects.push_back(SDL_Rect{v.x + b.x0, v.y + b.y0, b.w(), b.h()});
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), int(rects.size()));
    return true;
  }

  // Stage pixels to the pixels of a picture width x height.
  Matrix baseFor(int width, int height) const {
    const Stage& st = session_.stage();
    Matrix base;
    base.scale(double(width) / st.stageWidth(), double(height) / st.stageHeight());
    return base;
  }

  // The stage's transform into the streaming texture.
  Matrix textureBase() const {
    int ww, wh, dw, dh;
    sizes(ww, wh, dw, dh);
    const Stage& st = session_.stage();
    auto v = StageViewport::fit(st.stageWidth(), st.stageHeight(), dw, dh);
    return baseFor(std::max(v.width, 1), std::max(v.height, 1));
  }

  // Renders the stage at the drawable's pixel scale straight into the streaming texture's
  // pixels (a frame is not copied once more on its way to the window).
  void draw() {
    int ww, wh, dw, dh;
    sizes(ww, wh, dw, dh);
    const Stage& st = session_.stage();
    auto v = StageViewport::fit(st.stageWidth(), st.stageHeight(), dw, dh);
    if (v.width <= 0 || v.height <= 0) return;
    if (!texture_ || v.width != texW_ || v.height != texH_) {
      texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, v.width, v.height));
      texW_ = v.width;
      texH_ = v.height;
      if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    if (!texture_) return;
    dest_ = SDL_Rect{v.x, v.y, v.width, v.height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return;
    // SDL's ARGB8888 is cairo's ARGB32 in memory; every pixel of the frame is painted.
    if (auto frame = frameOver(static_cast<unsigned char*>(pixels), pitch, CAIRO_FORMAT_ARGB32, v.width, v.height)) {
      session_.renderer().renderStage(st, frame.get(), baseFor(v.width, v.height));
      cairo_surface_flush(frame.get());
    }
    SDL_UnlockTexture(texture_.get());
  }

  // A cairo picture over width x height pixels at origin; null when cairo cannot draw there.
  static std::unique_ptr<cairo_surface_t, SurfaceDeleter> frameOver(unsigned char* origin, int pitch,
                                                                    cairo_format_t format, int width, int height) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> frame(
        cairo_image_surface_create_for_data(origin, format, width, height, pitch));
    if (cairo_surface_status(frame.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return frame;
  }

  Session& session_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  int texW_ = 0, texH_ = 0;
  SDL_Rect dest_{0, 0, 0, 0};
  SDL_Rect imeRect_{-1, -1, 0, 0};
  bool vsync_ = false, pressed_ = false;
  bool direct_ = false;                 // drawn into the window's own surface, no renderer
  bool exposed_ = true;                 // the window needs its picture whatever the stage holds
  std::optional<uint64_t> shownDigest_;  // the stage as last presented
  double refreshMs_ = 0;
};

}  // namespace

void WindowRunner::setIcon(std::function<Image(int)> icon) { iconMaker() = std::move(icon); }

WindowRunner::WindowRunner(const LaunchOptions& options, GameRootFactory factory)
    : options_(options), factory_(std::move(factory)) {}

int WindowRunner::run() {
  // Before the display and the game start their threads.
  Memory::shareOneHeap();
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // The program's own handlers end it on SIGTERM and SIGINT, at any moment of start-up too.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Asked while this process still has one thread, answered by the time the window opens.
  GpuProbe gpu;
  SdlVideo video;
  if (!video.ok) {
    std::fprintf(stderr, "zenfall: cannot start the display: %s\n", SDL_GetError());
    return 1;
  }
  Session session(options_, factory_);
  std::string error;
  if (!session.start(error)) {
    std::fprintf(stderr, "zenfall: %s\n", error.c_str());
    return 1;
  }
  int status;
  {
    Window window(session, "Zenfall", gpu.answer());
    if (!window.ok()) {
      std::fprintf(stderr, "zenfall: cannot open a window: %s\n", SDL_GetError());
      return 1;
    }
    status = window.loop();
  }
  return status;
}

}  // namespace zen
