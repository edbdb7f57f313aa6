#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The roulette's name for a weapon: values 0 to 18 are the same weapons as WeaponNames 0 to 18
// ("M_" melee, "R_" ranged). The wrench and the golf club have none.
enum class HeroWeaponName : int {
    M_KNIFE = 0,
    M_FIRE_AXE = 1,
    M_HAMMER = 2,
    M_MACE = 3,
    M_PICK_AXE = 4,
    M_PIRAT_SABRE = 5,
    M_SABRE = 6,
    M_SCRAP = 7,
    M_SHOVEL = 8,
    M_SPEAR = 9,
    M_AXE = 10,
    M_BASEBALL_BAT = 11,
    M_KATANA = 12,
    M_LIGHTSABER = 13,
    M_MACHETE = 14,
    M_SWORD = 15,
    R_AK47 = 16,
    R_UZI = 17,
    R_PISTOL = 18,
};

template <>
struct EnumNameTable<HeroWeaponName> {
    static constexpr std::array<std::string_view, 19> names = {
        "M_KNIFE",   "M_FIRE_AXE", "M_HAMMER", "M_MACE", "M_PICK_AXE",     "M_PIRAT_SABRE", "M_SABRE",
        "M_SCRAP",   "M_SHOVEL",   "M_SPEAR",  "M_AXE",  "M_BASEBALL_BAT", "M_KATANA",      "M_LIGHTSABER",
        "M_MACHETE", "M_SWORD",    "R_AK47",   "R_UZI",  "R_PISTOL",
    };
};

}  // namespace duskveil
