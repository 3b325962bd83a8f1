#pragma once
#include <string>
#include <vector>

namespace zen {

// The values each stored number can really have in play, beside the key table: a save that
// was damaged, edited or written by a faulty version loads inside these bounds, so no later
// sum, product or counter step can overflow. For a vector the bounds hold for every place;
// for a text they bound its length in bytes.
struct SaveRange {
  // What a value outside lo..hi becomes: a count or an amount that only ran over is held at
  // the nearer bound; an index, a flag or a position, where the nearer bound is as wrong as
  // the value, takes the key's default instead.
  enum class Out { Clamp, Default };
  const char* key;
  double lo, hi;
  Out out;
  // Doubles only: what a value out of range or not finite loads as (ints fall back to the
  // default their loader gives; texts to absent).
  double fallback = 0;
};

const std::vector<SaveRange>& saveRangeTable();
const SaveRange* findSaveRange(const std::string& key);

}  // namespace zen
