#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class Game;
class RepeatTimer;
class TextField;

// The leaderboard's page-loading overlay: a faint dimmer that keeps taps from the window and
// "Loading" whose dots grow every 100 ms without moving the word.
class RankingReadLoading : public Sprite {
 public:
  explicit RankingReadLoading(Game* ga);
  ~RankingReadLoading() override;

  void start();
  void end();
  bool shown() const;
  const std::string& text() const;

  // The step of the dots: "Loading" -> "." -> ".." -> "..." -> "Loading"; anything else
  // starts over.
  static std::string nextText(const std::string& t);

 private:
  Game* ga;
  std::shared_ptr<TextField> tf_;
  std::unique_ptr<RepeatTimer> timer_;
};

}  // namespace zen
