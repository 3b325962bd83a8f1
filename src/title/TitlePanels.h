#pragma once
#include <memory>

namespace zen {

class MovieClip;

// The title's two stat panel clips, which a title builds when it starts unless it was given
// them (start-up makes them on an idle frame of its own).
struct TitlePanels {
  std::shared_ptr<MovieClip> left, right;
};

}  // namespace zen
