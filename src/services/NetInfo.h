#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/ListenerOwner.h"

namespace zen {

class Event;
class Game;
struct HttpReply;

// Notices pushed by the game server: asked for when the title shows, at most once per 18,000
// frames of running time; each notice id is shown at its first `idtimes` receptions on this
// device, counted in the save.
class NetInfo : public ListenerOwner {
 public:
  static constexpr int32_t Interval = 18000;
  static constexpr int32_t FirstCount = 19800;  // so the first title of a launch always asks

  explicit NetInfo(Game* ga);
  ~NetInfo() override;

  void readStart();

  int32_t frameCount() const { return count_; }
  // Tests: skip the wait between requests without ticking 18,000 frames.
  void setFrameCountForTest(int32_t n) { count_ = n; }
  // What a notice id must look like to become part of a save key.
  static bool validId(const std::string& id);
  // Only these addresses are opened from a notice.
  static bool webAddress(const std::string& url);

  Game* ga;

 private:
  void EEF(Event& e);
  void reply(const HttpReply& r);

  int32_t count_ = FirstCount;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zen
