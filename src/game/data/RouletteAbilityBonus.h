#pragma once

namespace duskveil {

enum class RouletteBonusType : int { RANGE_WEAPON = 0, ABILITY = 1 };

enum class RouletteAbilityBonusType : int { STEALTH = 0, MONEY_BONUS = 1, SPEED_BONUS = 2 };

// An ability the roulette gave for the rest of the world; taking the same kind again raises
// its level.
struct RouletteAbilityBonus {
    RouletteBonusType Type = RouletteBonusType::ABILITY;
    int Level = 1;
    RouletteAbilityBonusType AbilityType = RouletteAbilityBonusType::STEALTH;
};

}  // namespace duskveil
