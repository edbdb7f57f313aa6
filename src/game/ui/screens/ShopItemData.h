#pragma once

#include <string>

namespace duskveil {

// One item of the shop's open tab: its picture, its index (the slot for a skin, the place in the
// weapon catalogue for a weapon), and whether it is in use and whether it is still to be gained.
struct ShopItemData {
    std::string spriteName;
    int itemIndex = 0;
    bool isSelected = false;
    bool isLocked = true;
};

}  // namespace duskveil
