#pragma once
#include <memory>

namespace zen {

class DisplayObject;
class Stage;

// What the desktop app runs: the asset library wired to the sound service, and the game's
// document object.
std::shared_ptr<DisplayObject> makeGameRoot(Stage& stage);

}  // namespace zen
