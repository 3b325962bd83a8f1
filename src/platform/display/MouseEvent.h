#pragma once
#include "platform/display/Event.h"

namespace zen {

// A pointer event (the mouse stands in for a finger). Positions are in stage coordinates
// and in the local coordinates of the target.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}

  double stageX = 0;
  double stageY = 0;
  double localX = 0;
  double localY = 0;
  bool buttonDown = false;
};

}  // namespace zen
