#pragma once
#include <functional>
#include <memory>

namespace zen {

class DisplayObject;
class Stage;

// What the app runs: given the stage, build the root display object (the game's document
// object). The runtime adds it to the stage; null runs an empty stage.
using GameRootFactory = std::function<std::shared_ptr<DisplayObject>(Stage&)>;

}  // namespace zen
