#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace zen {

class DisplayObject;

// 64-bit FNV-1a over the state that decides a subtree's pixels.
struct SceneHasher {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void add(const T& v) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void addStr(const std::string& v) {
    add(v.size());
    for (unsigned char c : v) h = (h ^ c) * 1099511628211ull;
  }
};


// Adds the state that decides the pixels of o's subtree (without o's own transform when
// root). False when some part cannot be told unchanged (custom content without a cache key,
// a mask).
bool hashSubtree(const DisplayObject& o, SceneHasher& h, bool root);

}  // namespace zen
