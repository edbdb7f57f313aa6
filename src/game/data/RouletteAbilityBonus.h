#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The names are stored ("ABILITY:SPEED_BONUS:2"), so they never change.
enum class RouletteBonusType : int { RANGE_WEAPON = 0, ABILITY = 1 };

enum class RouletteAbilityBonusType : int { STEALTH = 0, MONEY_BONUS = 1, SPEED_BONUS = 2 };

template <>
struct EnumNameTable<RouletteBonusType> {
    static constexpr std::array<std::string_view, 2> names = {"RANGE_WEAPON", "ABILITY"};
};

template <>
struct EnumNameTable<RouletteAbilityBonusType> {
    static constexpr std::array<std::string_view, 3> names = {"STEALTH", "MONEY_BONUS", "SPEED_BONUS"};
};

// An ability the roulette gave for the rest of the world; taking the same kind again raises
// its level. A plain value: copying it gives an independent record.
struct RouletteAbilityBonus {
    RouletteBonusType Type = RouletteBonusType::ABILITY;
    int Level = 1;
    RouletteAbilityBonusType AbilityType = RouletteAbilityBonusType::STEALTH;

    RouletteAbilityBonus Copy() const { return *this; }
    bool operator==(const RouletteAbilityBonus&) const = default;
};

}  // namespace duskveil
