#pragma once
#include <memory>
#include <vector>

#include "platform/web/ViewState.h"

namespace zen {

// The test double: records what the game asked for and emits whatever events the test
// scripts, synchronously, as a page would.
class FakeWebView : public ViewState {
 public:
  struct Load {
    bool isString;
    std::string content;  // the URL or the page
  };
  std::vector<Load> loads;
  int stops = 0;
  // What drawViewPortToImage() paints; drawFails makes it fail.
  Image page;
  bool drawFails = false;
  // The picture version the view reports (0: it cannot tell), and how often it was drawn.
  uint64_t version = 0;
  int draws = 0;
  uint64_t pictureVersion() const override { return version; }

  void loadURL(const std::string& url) override;
  void loadString(const std::string& html) override;
  void stop() override { ++stops; }
  bool drawViewPortToImage(Image& image) override;
  void dispose() override {
    setOnStage(false);
    disposed_ = true;
  }
  // Pointer events the stage forwarded, in viewport pixels.
  struct PointerEvent {
    PointerKind kind;
    double x, y;
  };
  std::vector<PointerEvent> pointerEvents;
  void pointer(PointerKind kind, double x, double y) override { pointerEvents.push_back({kind, x, y}); }
  // A scripted page covers nothing unless the test says so: it is not painted over the stage
  // and taps go to the stage beneath.
  bool takesPointer = false;
  bool hasEngine() const override { return takesPointer; }

  void setTitle(const std::string& t) { title_ = t; }
  // Each returns whether the listener cancelled the default.
  bool emitError(const std::string& text);
  // A move the page starts: location changing, then (unless cancelled) the change itself.
  bool emitLocationChanging(const std::string& url);
  bool emitLocationChange(const std::string& url);
  void emitComplete();
};

}  // namespace zen
