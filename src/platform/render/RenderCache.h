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
    bool warmed = false;  // made ahead of the screen that shows it, not yet drawn in a frame
    bool madeBefore = false;
    std::vector<std::string> aheadFor;  // while warmed: the wants it was made or found ahead for
  };

  // Null when absent. Outside drawing ahead, counts as a drawing of the entry.
  Entry* find(const std::string& key);
  // While drawing ahead, entries put are pictures made ahead of the frame that draws them:
  // they stay, counted in bytes(), until they are found once by a frame.
  Entry& put(const std::string& key, CairoSurfacePtr surface, int offsetX, int offsetY);
  // Once per frame: drop what the rules let go, then keep within the budget.
  void endFrame();
  void clear();
  // At most idleBytes of bytes may be pictures the last frame did not draw.
  void setBudget(std::size_t bytes, std::size_t idleBytes) {
    budget_ = bytes;
    idleBudget_ = idleBytes;
  }
  std::size_t budget() const { return budget_; }

  // While on, what is put is marked as made ahead, and finding it does not count as drawing.
  void setDrawingAhead(bool on);
  // The want (DrawAhead's name) that what is put or found ahead from now on is drawn for.
  void setAheadFor(const std::string& name) { aheadName_ = name; }
  // Lets go of what was made ahead for name and no other want, and not drawn yet.
  void dropUndrawnAheadFor(const std::string& name);
  // Lets go of what was made ahead for screens that did not open.
  void dropUndrawnAhead();
  // How many pictures have been put ahead so far; those put since such a count that are not
  // drawn yet, but for keep, let go (the parts of a group, once the group's picture is made).
  std::size_t putAhead() const { return putAhead_.size(); }
  void dropUndrawnAheadSince(std::size_t count, const std::string& keep);
  bool holdsUndrawnAhead() const { return warmedCount_ > 0; }
  // Bytes that may still be made ahead before the budget is full.
  std::size_t room() const { return bytes_ < budget_ ? budget_ - bytes_ : 0; }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }
  uint64_t frame() const { return frame_; }

 private:
  using Entries = std::unordered_map<std::string, Entry>;
  cacherules::EntryState stateOf(const Entry& e) const;
  Entries::iterator erase(Entries::iterator it);
  void tagAhead(Entry& e) const;

  Entries entries_;
  // Keys let go at the end of the frame that made them, with that frame: made again in the
  // next one, they are kept.
  std::unordered_map<std::string, uint64_t> letGo_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = cacherules::kBudgetBytes;
  std::size_t idleBudget_ = cacherules::kIdleBudgetBytes;
  uint64_t frame_ = 1;
  bool warming_ = false;
  std::string aheadName_;
  std::vector<std::string> putAhead_;
  std::size_t warmedCount_ = 0;
};

}  // namespace zen
