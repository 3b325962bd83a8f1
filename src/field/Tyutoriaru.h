#pragma once

namespace zen {

class Game;

// The tutorial pages of the field. Until the pages exist the hub only keeps it.
class Tyutoriaru {
 public:
  explicit Tyutoriaru(Game* ga) : ga(ga) {}
  Game* ga;
};

}  // namespace zen
