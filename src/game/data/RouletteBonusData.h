#pragma once

#include <optional>

#include "game/data/DataLoadSave.h"
#include "game/data/RouletteWeaponBonus.h"

namespace duskveil {

// The roulette's bonuses for the current world. For now it only holds them in memory: reading
// and writing its stored keys ("RouletteBonusWeapon", "RouletteBonusAbilities",
// "RouletteLastLevelChoosed") arrive with the roulette itself, and nothing else touches them.
class RouletteBonusData {
  public:
    explicit RouletteBonusData(DataLoadSave& store) : _store(store) {}

    std::optional<RouletteWeaponBonus> WeaponBonus;

    DataLoadSave& Store() const { return _store; }

  private:
    DataLoadSave& _store;
};

}  // namespace duskveil
