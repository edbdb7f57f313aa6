/*
 * Lists the weapons and pairs each value with its text name, the key under which WeaponModel reads
 * and writes progress.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// Every weapon of the game. A constant's name is the preference key of the weapon's progress
// record, so names and values never change.
enum class WeaponNames : int {
    WEAPON_KNIFE = 0,
    WEAPON_FIRE_AXE = 1,
    WEAPON_HAMMER = 2,
    WEAPON_MACE = 3,
    WEAPON_PICK_AXE = 4,
    WEAPON_PIRAT_SABRE = 5,
    WEAPON_SABRE = 6,
    WEAPON_SCRAP = 7,
    WEAPON_SHOVEL = 8,
    WEAPON_SPEAR = 9,
    WEAPON_AXE = 10,
    WEAPON_BASEBALL_BAT = 11,
    WEAPON_KATANA = 12,
    WEAPON_LIGHTSABER = 13,
    WEAPON_MACHETE = 14,
    WEAPON_SWORD = 15,
    // The ranged weapons sit mid-list and melee ones follow, so a value range does not tell the
    // kinds apart.
    WEAPON_RANGE_AK47 = 16,
    WEAPON_RANGE_UZI = 17,
    WEAPON_RANGE_PISTOL = 18,
    WEAPON_WRENCH = 19,
    WEAPON_GOLF = 20,
};

template <>
struct EnumNameTable<WeaponNames> {
    // Entry n must be the name of value n: index 16 is "WEAPON_RANGE_AK47". A new weapon goes
    // last, as 21, and the size grows to 22.
    static constexpr std::array<std::string_view, 21> names = {
        "WEAPON_KNIFE",      "WEAPON_FIRE_AXE",    "WEAPON_HAMMER",       "WEAPON_MACE",
        "WEAPON_PICK_AXE",   "WEAPON_PIRAT_SABRE", "WEAPON_SABRE",        "WEAPON_SCRAP",
        "WEAPON_SHOVEL",     "WEAPON_SPEAR",       "WEAPON_AXE",          "WEAPON_BASEBALL_BAT",
        "WEAPON_KATANA",     "WEAPON_LIGHTSABER",  "WEAPON_MACHETE",      "WEAPON_SWORD",
        "WEAPON_RANGE_AK47", "WEAPON_RANGE_UZI",   "WEAPON_RANGE_PISTOL", "WEAPON_WRENCH",
        "WEAPON_GOLF",
    };
};

}  // namespace duskveil
