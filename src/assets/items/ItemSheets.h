#pragma once
#include "platform/base/Image.h"

// Painters of the three icon sheets, each filling the cells its catalogue uses.
namespace zen::item_art {

void drawWeaponSheet(Image& sheet);
void drawArmourSheet(Image& sheet);
void drawAccessorySheet(Image& sheet);

}  // namespace zen::item_art
