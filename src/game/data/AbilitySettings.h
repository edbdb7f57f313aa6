#pragma once

namespace duskveil {

// Ability tuning (content/data/ability-settings.json).
struct AbilitySettings {
    // A speed bonus of level n multiplies the hero's move speed by SpeedUpKoef to the power n.
    float SpeedUpKoef = 1.0f;
    // Coins the roulette's coin ability pays.
    int AbilityCoinsNum = 0;
};

}  // namespace duskveil
