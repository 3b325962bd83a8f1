#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zen {

// Pointer events recorded for a headless run, one a line: "FRAME down|move|up X Y" with X
// and Y in stage coordinates. Blank lines and lines starting with '#' are skipped.
class InputReplay {
 public:
  enum class Kind { Down, Move, Up };
  struct PointerEvent {
    int frame = 0;
    Kind kind = Kind::Down;
    double x = 0, y = 0;
    bool operator==(const PointerEvent&) const = default;
  };

  // Frames may come in any order in a script, so it is read whole before the first tick; this
  // is as large as one may be (some 700,000 events).
  static constexpr std::size_t kMaxBytes = std::size_t(16) << 20;

  // Parses the text; on a malformed line returns false and names it in error.
  bool parse(const std::string& text, std::string& error);
  // Reads a file, a FIFO or a device up to kMaxBytes; false with a message on failure.
  bool load(const std::string& path, std::string& error);

  // Events of one frame, in file order (frames may appear out of order in the file); a look-up
  // in the frame index, so a long script costs nothing per frame.
  std::vector<PointerEvent> eventsAt(int frame) const;
  const std::vector<PointerEvent>& events() const { return events_; }

 private:
  std::vector<PointerEvent> events_;
  std::vector<std::size_t> byFrame_;  // indices into events_, by frame
};

}  // namespace zen
