#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/AbilitySlotKind.h"
#include "game/data/DataLoadSave.h"
#include "game/data/RouletteAbilityBonus.h"
#include "game/data/RouletteWeaponBonus.h"

namespace duskveil {

class LevelsPreset;

// The roulette's bonuses for the current world: a ranged weapon that climbs from pistol to uzi
// to AK-47, and ability bonuses (stealth, a one-time coin payment, speed) that stack by level.
// It loads itself from the store when created and saves every change at once:
//
//   "RouletteBonusWeapon"      RANGE_WEAPON:R_UZI:2                        (deleted when none)
//   "RouletteBonusAbilities"   ABILITY:STEALTH:1;ABILITY:SPEED_BONUS:2     (deleted when empty)
//   "RouletteLastLevelChoosed" the level number at the last save that left a bonus
//
// A stored string that cannot be read (unknown names, a missing part, a level that is not a
// number of 1 or more, an ability kind twice) is logged and read as its default (no weapon,
// no abilities). It stays in the store as it is until the player next changes the bonuses,
// so nothing is rewritten behind the player's back.
class RouletteBonusData {
  public:
    // The roulette kinds of the ranged line, in order.
    static constexpr int kRangeSteps = 3;

    // `currentLevel` tells the level number a save records. A second live instance is a
    // programming error: it is logged ("Can't be more than one instance of RouletteBonusData").
    RouletteBonusData(DataLoadSave& store, std::function<int()> currentLevel);
    ~RouletteBonusData();
    RouletteBonusData(const RouletteBonusData&) = delete;
    RouletteBonusData& operator=(const RouletteBonusData&) = delete;

    std::optional<RouletteWeaponBonus> WeaponBonus;
    // At most one entry per ability kind, in the order first gained. The hero reads it at every
    // level start (speed and the hide-in-box stealth).
    std::vector<RouletteAbilityBonus> AbilityBonusList;

    // The same kind again raises its level by one; a new kind is appended. Then saves.
    void AddAbility(const RouletteAbilityBonus& bonus);
    // Replaces the weapon bonus (none: the shop's weapon choice), then saves.
    void SetWeapon(std::optional<RouletteWeaponBonus> bonus);
    // Empties the list, drops the weapon bonus, saves.
    void ResetAbilities();
    // A level was completed (before the level number moves on): when the level that follows is
    // the first of its world, the world's bonuses end. Uses the level list of GameSettings.
    void CheckEndBiomeAndResetAbilities();
    void CheckEndBiomeAndResetAbilities(const LevelsPreset& levels);

    // The next step of the ranged line: the pistol without a weapon bonus, then the uzi, then
    // the AK-47; none after it or when the weapon bonus is not a ranged one. No chance involved.
    std::optional<RouletteWeaponBonus> GetRandomAvailableRangeBonus() const;
    // What the roulette may offer next, shuffled: the next ranged step (while there is one),
    // coins, speed, and stealth (until it is taken); at most three.
    std::vector<AbilitySlotKind> GetRandomAvailableNewBonuses(engine::Random& random) const;

    void SaveToPrefs();
    void LoadFromPrefs();

    // The stored forms, for the save and for tests.
    static std::string WeaponText(const RouletteWeaponBonus& bonus);
    static std::string AbilitiesText(const std::vector<RouletteAbilityBonus>& list);
    // Nullopt (with the reason) when the text is not one the game writes.
    static std::optional<RouletteWeaponBonus> ParseWeapon(const std::string& text, std::string* why);
    static std::optional<std::vector<RouletteAbilityBonus>> ParseAbilities(const std::string& text,
                                                                           std::string* why);

    DataLoadSave& Store() const { return _store; }

  private:
    DataLoadSave& _store;
    std::function<int()> _currentLevel;
};

}  // namespace duskveil
