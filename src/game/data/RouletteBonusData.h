#pragma once

#include <optional>
#include <vector>

#include "game/data/DataLoadSave.h"
#include "game/data/RouletteAbilityBonus.h"
#include "game/data/RouletteWeaponBonus.h"

namespace duskveil {

// The roulette's bonuses for the current world. For now it only holds them in memory: reading
// and writing its stored keys ("RouletteBonusWeapon", "RouletteBonusAbilities",
// "RouletteLastLevelChoosed") arrive with the roulette itself, and nothing else touches them.
class RouletteBonusData {
  public:
    explicit RouletteBonusData(DataLoadSave& store) : _store(store) {}

    std::optional<RouletteWeaponBonus> WeaponBonus;
    // At most one entry per ability kind, in the order first gained. The hero reads it at every
    // level start (speed and the hide-in-box stealth).
    std::vector<RouletteAbilityBonus> AbilityBonusList;

    DataLoadSave& Store() const { return _store; }

  private:
    DataLoadSave& _store;
};

}  // namespace duskveil
