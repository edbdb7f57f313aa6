#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The bonus kinds a reel of the ability roulette can show. The names are sent to analytics
// ("FreeBonus:itemSpeed"), so they never change.
enum class AbilitySlotKind : int { Coins = 0, Stealth = 1, Speed = 2, Pistol = 3, Ak47 = 4, Uzi = 5 };

template <>
struct EnumNameTable<AbilitySlotKind> {
    static constexpr std::array<std::string_view, 6> names = {"Coins", "Stealth", "Speed",
                                                              "Pistol", "Ak47", "Uzi"};
};

}  // namespace duskveil
