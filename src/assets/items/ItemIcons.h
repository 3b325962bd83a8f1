#pragma once
#include <string_view>

#include "platform/base/Image.h"

namespace zen {

// The item icon sheets, cut into 24 x 24 cells: "item0png" weapons (16 x 8 cells),
// "item1png" armours (16 x 3), "item2png" accessories (11 x 9). kind: 0, 1, 2.
// Cells no item uses stay transparent. An unknown kind gives an empty image.
Image makeItemSheet(int kind);
// The same by asset name; an unknown name writes a trace line and gives an empty image.
Image makeItemSheet(std::string_view name);

// Cell (x, y) of a sheet shown twice as large: a 48 x 48 image, every source pixel a 2 x 2
// block. Parts of the cell outside the sheet are transparent.
Image itemIcon48(const Image& sheet, int x, int y);

}  // namespace zen
