/*
 * Builds an event from its type and flags, with dispatch state unset.
 */
#include "platform/display/Event.h"

#include <utility>

namespace zen {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

}  // namespace zen
