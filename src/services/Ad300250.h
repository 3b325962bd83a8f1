#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/HouseAdView.h"

namespace zen {

class Shape;
class Zenfall;

// The 600 x 500 house rectangle that the two full-screen overlays share: loaded in advance
// off the stage, shown between start() and stop(), reloaded after every showing.
class Ad300250 : public HouseAdView {
 public:
  Ad300250(Stage* st, Zenfall* main, const std::string& URL_iOS, const std::string& URL_Android,
           const std::string& keyword);
  ~Ad300250() override;

  // Shows the rectangle with its top edge sy screen pixels below the content's top offset;
  // endFunc is called when a tap leads out of the page.
  void start(std::function<void()> endFunc, double sy);
  void stop();
  bool showing() const { return view_->onStage(); }

  std::function<void()> endFunc;
  int32_t ADCHECKiLINE = 30;
  static constexpr int32_t kLongestWait = 180;
  const std::shared_ptr<Shape>& frameShape() const { return frame_; }

 private:
  void frame() override;
  void pageComplete() override;
  void afterOpenedOutside() override;
  void activated() override;
  void reload();

  std::shared_ptr<Shape> frame_;
  int32_t probeAt_ = -1;
  // Probes in a row that found no picture at all: such a view is not reloaded without end.
  int32_t noSnapshots_ = 0;
  static constexpr int32_t kNoSnapshotRetries = 2;
};

}  // namespace zen
