#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/render/PixelBox.h"

namespace zen {

class Stage;

// What a frame of the stage draws, object by object, as the renderer would draw it through a
// base transform onto a target of a given size: for each object that draws something, a hash
// of everything that decides its pixels and the device pixels it can touch. Two frames'
// records tell where their pictures can differ, so only those parts need drawing again.
class FrameRecords {
 public:
  struct Record {
    const void* object = nullptr;
    uint64_t hash = 0;
    PixelBox box;
  };

  static FrameRecords of(const Stage& stage, const Matrix& base, int width, int height);

  // Equal digests, equal pictures. Nothing when part of the frame cannot be told unchanged
  // (a mask, content without a key, a web view that cannot tell).
  std::optional<uint64_t> digest() const;

  // The boxes on the target outside of which the two frames are the same picture; nothing
  // when that cannot be bounded (a web view, a custom blend, a group too large to keep) or
  // when most of the target changed, so a whole frame is due. Empty when nothing changed.
  static std::optional<std::vector<PixelBox>> changes(const FrameRecords& before, const FrameRecords& now);

  const std::vector<Record>& records() const { return records_; }

 private:
  friend struct FrameRecordsWalk;
  bool known_ = true;    // every part hashed
  bool bounded_ = true;  // every part's pixels confined to its box
  uint64_t header_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<Record> records_;
};

}  // namespace zen
