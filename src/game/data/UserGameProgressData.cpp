#include "game/data/UserGameProgressData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/StoredKeys.h"

namespace duskveil {

UserGameProgressData::UserGameProgressData(DataLoadSave& store)
    : _store(store),
      _coins(store.GetInt(StoredKeys::Coins, 0)),
      _currentLevel(LoadCurLevelNumber(store)),
      RouletteBonusData(store),
      ShopAndItems(store) {}

namespace {

// Level numbers start at 1; a smaller one (a damaged or hand-edited store, a development jump)
// would make the level lookup index before the first level, and one past the highest would
// overflow when the level after it is counted.
int Bounded(int level, const char* what) {
    if (level < 1) {
        engine::log::Warning(std::string(what) + " " + std::to_string(level) + " is below 1; using level 1");
        return 1;
    }
    if (level > UserGameProgressData::kMaxLevelNumber) {
        engine::log::Warning(std::string(what) + " " + std::to_string(level) + " is above the highest, " +
                             std::to_string(UserGameProgressData::kMaxLevelNumber) + "; using that");
        return UserGameProgressData::kMaxLevelNumber;
    }
    return level;
}

}  // namespace

int UserGameProgressData::LoadCurLevelNumber(const DataLoadSave& store) {
    return Bounded(store.GetInt(StoredKeys::CurrentLevel, 1), "Stored level number");
}

void UserGameProgressData::SetPrefsCoins(int coins) {
    if (coins == _coins) {
        return;
    }
    _coins = coins;
    _store.SetInt(StoredKeys::Coins, coins);
    OnPrefsCoinsChanged.Raise(coins);
}

void UserGameProgressData::SetPrefsCurrentLevel(int level) {
    level = Bounded(level, "Level number");
    if (level == _currentLevel) {
        return;
    }
    _currentLevel = level;
    _store.SetInt(StoredKeys::CurrentLevel, level);
    OnPrefsLevelNumberChanged.Raise(level);
}

int UserGameProgressData::CurrentWeaponId() const {
    return _store.GetInt(StoredKeys::SelectedWeapon, 0);
}

void UserGameProgressData::SetCurrentWeaponId(int weaponIndex) {
    _store.SetInt(StoredKeys::SelectedWeapon, weaponIndex);
}

}  // namespace duskveil
