#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Event;

// Runs a function once, on the (delaytime + 1)-th frame tick after it was started. It sits
// on the stage while it waits, which keeps it alive.
class DelayFunc : public Sprite {
 public:
  static std::shared_ptr<DelayFunc> start(int32_t delaytime, std::function<void()> func);

  DelayFunc(int32_t delaytime, std::function<void()> func);
  ~DelayFunc() override;

 private:
  void EEF(Event& e);

  int32_t delaytime_;
  std::function<void()> func_;
  int32_t count_ = 0;
};

}  // namespace zen
