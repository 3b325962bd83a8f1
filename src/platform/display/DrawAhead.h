#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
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
  // A screen that does not exist yet has no pieces to want: make builds what it will show
  // first (and wants it), once, on an idle frame of a renderer drawing ahead. A run that
  // draws no frames never calls it, and the screen then builds all of itself when it opens,
  // as it would anyway. Replaces what name had waiting.
  void prepare(const std::string& name, std::function<void()> make);
  // Wants and what waits to be made, of name or of all. What was drawn ahead for them stays
  // until nothing is wanted: a screen that opens finds its pictures made on its first frame.
  void drop(const std::string& name);
  void clear();
  // The same for a screen that will not open now: what was drawn ahead for name alone is let
  // go at once (through the listener), before the moment that drops it makes anything else.
  void release(const std::string& name);
  // Told the name of each want released; held weakly, so the one who listens may go first.
  using Listener = std::function<void(const std::string& name)>;
  void listen(std::weak_ptr<const Listener> listener) { listener_ = std::move(listener); }
  // The first of what waits to be made, in the order given, if the deadline has not passed:
  // one a frame, so that an idle frame's slice is not taken by makers alone. True when
  // nothing is left waiting.
  bool makeNext(std::chrono::steady_clock::time_point deadline);

  struct Want {
    std::string name;
    std::vector<Piece> pieces;
  };
  // Every piece wanted, and a count that changes whenever the wants do.
  std::vector<Piece> pieces() const;
  const std::vector<Want>& wants() const { return wants_; }
  uint64_t revision() const { return revision_; }
  bool empty() const { return wants_.empty(); }

 private:
  struct Waiting {
    std::string name;
    std::function<void()> make;
  };
  std::vector<Want> wants_;
  std::vector<Waiting> waiting_;
  uint64_t revision_ = 0;
  std::weak_ptr<const Listener> listener_;
};

}  // namespace zen
