#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zen {

class DisplayObject;

// What a screen about to open will show on its first frame, said by the screen before it
// while that one stands on idle frames: a renderer with time to spare draws these pieces into
// its cache (Renderer::drawAhead), so that the first frame finds its pictures made. Nothing
// is drawn here, and a run that draws no frames never looks at the list.
class DrawAhead {
 public:
  struct Piece {
    std::weak_ptr<const DisplayObject> object;
    // The containers it will be shown in, innermost first: the last of them is on the stage
    // when the piece shows, or is placed as if it were. Their own fades do not count: a
    // screen that fades in is drawn as it will be once it shows.
    std::vector<std::weak_ptr<const DisplayObject>> within;
  };

  // Replaces what name wanted before.
  void want(const std::string& name, std::vector<Piece> pieces);
  void drop(const std::string& name);
  void clear();

  // Every piece wanted, and a count that changes whenever the wants do.
  std::vector<Piece> pieces() const;
  uint64_t revision() const { return revision_; }
  bool empty() const { return wants_.empty(); }

 private:
  struct Want {
    std::string name;
    std::vector<Piece> pieces;
  };
  std::vector<Want> wants_;
  uint64_t revision_ = 0;
};

}  // namespace zen
