/*
 * Holds the running level's counters and announces their changes, and picks the weapon the hero
 * fights with. The number setters share Change, which filters out repeats; WeaponName reads the
 * player's progress through the owner on each call, so it follows a bonus being gained or lost
 * without an event.
 */
#include "game/data/BattleSessionData.h"

#include "game/data/GameData.h"

namespace duskveil {
namespace {

// The field is stored before the event is raised, so a listener that calls the getter already sees
// the new value.
template <class T, class E>
void Change(T& field, T value, E& event) {
    if (field == value) {
        return;
    }
    field = value;
    event.Raise(value);
}

// The roulette's ranged weapons; the cooldowns are part of the bonus, not of the catalogue.
std::optional<WeaponModel> RouletteWeapon(HeroWeaponName name) {
    switch (name) {
        case HeroWeaponName::R_AK47:
            return WeaponModel(WeaponNames::WEAPON_RANGE_AK47, WeaponType::RANGE, 2.0f);
        case HeroWeaponName::R_UZI:
            return WeaponModel(WeaponNames::WEAPON_RANGE_UZI, WeaponType::RANGE, 3.0f);
        case HeroWeaponName::R_PISTOL:
            return WeaponModel(WeaponNames::WEAPON_RANGE_PISTOL, WeaponType::RANGE, 5.0f);
        default:
            return std::nullopt;
    }
}

}  // namespace

// Coins, arrow angle and game controller keep their values. A counter that already holds its new
// value raises no event.
void BattleSessionData::SetStartLevelData(int totalEnemies) {
    SetCurrentKills(0);
    SetTotalEnemiesCount(totalEnemies);
    SetInsideAttackZonesCount(0);
}

void BattleSessionData::SetGameController(engine::Ref<GameController> controller) {
    if (_gameController == controller) {
        return;
    }
    _gameController = controller;
    OnGameControllerSetted.Raise(_gameController.Get());
}

void BattleSessionData::SetCurrentKills(int kills) {
    Change(_currentKills, kills, OnKillsCountUpdate);
}

void BattleSessionData::SetTotalEnemiesCount(int count) {
    Change(_totalEnemiesCount, count, OnTotalEnemiesCountUpdate);
}

void BattleSessionData::SetInsideAttackZonesCount(int count) {
    Change(_insideAttackZonesCount, count, OnInsideAttackZonesCountUpdate);
}

void BattleSessionData::SetCoinsEarned(int coins) {
    Change(_coinsEarned, coins, OnCoinsEarnedChanged);
}

void BattleSessionData::SetArrowAngle(float degrees) {
    Change(_arrowAngle, degrees, OnArrowAngleUpdate);
}

// A bonus weapon that RouletteWeapon does not know falls through to the catalogue, just as no
// bonus does. The bonus model is overwritten on each call, so don't keep changes in it.
WeaponModel* BattleSessionData::WeaponName() {
    const UserGameProgressData& progress = _owner.UserGameProgressData;
    if (const auto& bonus = progress.RouletteBonusData.WeaponBonus) {
        if (auto weapon = RouletteWeapon(bonus->WeaponName)) {
            // Replaced in place: a caller still holding the previous answer sees the same object.
            _bonusWeapon = std::move(*weapon);
            return &*_bonusWeapon;
        }
    }
    OpenableItems* catalogue = _owner.openableItems();
    return catalogue != nullptr ? catalogue->WeaponAt(progress.CurrentWeaponId()) : nullptr;
}

}  // namespace duskveil
