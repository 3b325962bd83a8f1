#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/CairoPath.h"
#include "platform/render/CacheRules.h"

namespace zen {

// Rendered pixels kept between frames under a key that names what they show and at which
// scale. What is not drawn again soon, or is beyond the byte budget, is dropped (the rules
// are in CacheRules.h).
class RenderCache {
 public:
  struct Entry {
    CairoSurfacePtr surface;
    int offsetX = 0;  // where the surface's (0, 0) lies relative to the draw position
    int offsetY = 0;
    uint64_t lastUsed = 0;
    uint64_t made = 0;
    std::size_t bytes = 0;
    double fade = 1;  // a faded picture's alpha, when the key leaves it out
    bool drawnAgain = false;
    bool warmed = false;
    bool madeBefore = false;
  };

  // Null when absent. Counts as a drawing of the entry.
  Entry* find(const std::string& key);
  // While warming, entries put are pictures made ahead of the frame that draws them: they
  // stay, counted in bytes(), until they are found once.
  Entry& put(const std::string& key, CairoSurfacePtr surface, int offsetX, int offsetY);
  // Once per frame: drop what the rules let go, then keep within the budget.
  void endFrame();
  void clear();
  void setBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }
  void setWarming(bool on);
  // Lets go of every warmed picture not drawn yet: the screens they were made for did not open.
  void dropWarmed();
  bool holdsWarmed() const { return warmed_ > 0; }
  // How many pictures this warming has put so far; those put since such a count and not drawn
  // yet, but for keep, are let go (the parts of a group, once the group's picture is made: a
  // frame draws that alone).
  std::size_t warmedPuts() const { return warmedPuts_.size(); }
  void dropWarmedSince(std::size_t count, const std::string& keep);
  // Bytes that may still be warmed before the budget is full.
  std::size_t room() const { return bytes_ < budget_ ? budget_ - bytes_ : 0; }
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }
  uint64_t frame() const { return frame_; }

 private:
  cacherules::EntryState stateOf(const Entry& e) const;
  void erase(std::unordered_map<std::string, Entry>::iterator it);

  std::unordered_map<std::string, Entry> entries_;
  // Keys let go at the end of the frame that made them, with that frame: made again in the
  // next one, they are kept.
  std::unordered_map<std::string, uint64_t> letGo_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = cacherules::kBudgetBytes;
  std::size_t idleBudget_ = cacherules::kIdleBudgetBytes;
  uint64_t frame_ = 1;
  bool warming_ = false;
  std::size_t warmed_ = 0;  // entries warmed and not drawn yet
  std::vector<std::string> warmedPuts_;
};

}  // namespace zen
