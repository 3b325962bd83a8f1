#pragma once
#include <memory>
#include <string>

#include "platform/app/GameRoot.h"
#include "platform/app/InputReplay.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/StageDriver.h"

namespace zen {

class Renderer;
class Stage;

// One run of the game on one stage: builds the root, counts ticks, replays recorded pointer
// events before the tick they belong to, steps a fixed clock and writes the screenshots
// asked for at the end of their tick. The window and the headless runner both drive it.
class Session {
 public:
  Session(const LaunchOptions& options, GameRootFactory factory);
  ~Session();

  // Loads the replay and builds the root; false with a message on failure.
  bool start(std::string& error);

  // One tick; false (with a message) when a screenshot could not be written.
  bool runTick(std::string& error);

  int ticksRun() const { return ticks_; }
  // The requested number of ticks has run.
  bool finished() const { return options_.frames >= 0 && ticks_ >= options_.frames; }

  Stage& stage() const;
  StageDriver& driver() { return driver_; }
  Renderer& renderer() { return *renderer_; }

 private:
  LaunchOptions options_;
  GameRootFactory factory_;
  std::shared_ptr<Stage> stage_;
  StageDriver driver_;
  InputReplay replay_;
  std::unique_ptr<Renderer> renderer_;
  int ticks_ = 0;
};

}  // namespace zen
