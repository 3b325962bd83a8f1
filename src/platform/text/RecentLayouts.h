#pragma once
#include <array>
#include <cstddef>

#include "platform/text/TextLayout.h"

typedef struct _PangoLayout PangoLayout;

namespace zen {

// The layouts made last in one font configuration, shared by every text that lays out the
// same: a text shown twice (a message over its own shadow) is shaped once. A finished layout
// is only read. It belongs with the fonts it was laid out in, and is used only by the thread
// that has those fonts.
class RecentLayouts {
 public:
  struct Layout {
    TextLayout::Params shape;
    PangoLayout* layout = nullptr;  // one reference held here
    double width = 0, height = 0;
  };

  RecentLayouts() = default;
  ~RecentLayouts();
  RecentLayouts(const RecentLayouts&) = delete;
  RecentLayouts& operator=(const RecentLayouts&) = delete;

  const Layout* find(const TextLayout::Params& shape) const;
  void add(const TextLayout::Params& shape, PangoLayout* layout, double width, double height);

 private:
  std::array<Layout, 8> recent_{};
  std::size_t next_ = 0;
};

}  // namespace zen
