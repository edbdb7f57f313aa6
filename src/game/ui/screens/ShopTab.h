#pragma once

namespace duskveil {

// The shop's two tabs.
enum class ShopTab : int { Skins = 0, Weapons = 1 };

}  // namespace duskveil
