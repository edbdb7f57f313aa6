#include "game/data/UserGameProgressData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/StoredKeys.h"

namespace duskveil {

UserGameProgressData::UserGameProgressData(DataLoadSave& store)
    : _store(store),
      _coins(store.GetInt(StoredKeys::Coins, 0)),
      _currentLevel(LoadCurLevelNumber(store)),
      RouletteBonusData(store, [this] { return _currentLevel; }),
      ShopAndItems(store) {}

// Level numbers start at 1; a smaller stored number (a damaged or hand-edited store) would make
// the level lookup index before the first level, so it reads as 1.
int UserGameProgressData::LoadCurLevelNumber(const DataLoadSave& store) {
    const int level = store.GetInt(StoredKeys::CurrentLevel, 1);
    if (level < 1) {
        engine::log::Warning("Stored level number " + std::to_string(level) + " is below 1; using level 1");
        return 1;
    }
    return level;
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
