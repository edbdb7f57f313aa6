#pragma once

#include "engine/core/Event.h"
#include "game/data/DataLoadSave.h"
#include "game/data/RouletteBonusData.h"
#include "game/data/ShopAndItems.h"

namespace duskveil {

// The player's saved progress: coins, the level to play next and the chosen weapon, plus the
// roulette and skin records. Every change is written and flushed at once.
class UserGameProgressData {
    // Declared first: creation reads coins and level before the roulette and skin records exist.
    DataLoadSave& _store;
    int _coins = 0;
    int _currentLevel = 1;

  public:
    // Reads coins and level, then creates the roulette record (which loads its keys at once) and
    // the skins record (which loads later, in GameData::InitOnAwake).
    explicit UserGameProgressData(DataLoadSave& store);
    UserGameProgressData(const UserGameProgressData&) = delete;
    UserGameProgressData& operator=(const UserGameProgressData&) = delete;

    engine::Event<int> OnPrefsCoinsChanged;
    engine::Event<int> OnPrefsLevelNumberChanged;

    int PrefsCoins() const { return _coins; }
    // An unchanged value writes nothing and raises nothing; otherwise store, flush, then raise.
    void SetPrefsCoins(int coins);

    // The highest level number. Level numbers keep counting past the last level (the list wraps),
    // so one is needed: the number after it must still fit an int, and a player never gets near it.
    static constexpr int kMaxLevelNumber = 1'000'000'000;

    // The level (from 1) the player is to play next. A number outside 1..kMaxLevelNumber is
    // stored as the nearest of the two, with a warning.
    int PrefsCurrentLevel() const { return _currentLevel; }
    void SetPrefsCurrentLevel(int level);

    // Index of the chosen weapon in the catalogue. Deliberately not cached: every read goes to
    // the store, so a choice made by one screen is seen at once by every other reader.
    int CurrentWeaponId() const;
    void SetCurrentWeaponId(int weaponIndex);

    // Number of the last level completed in this run; never stored.
    int LastCompletedLevel = 0;

    ::duskveil::RouletteBonusData RouletteBonusData;
    ::duskveil::ShopAndItems ShopAndItems;

  private:
    static int LoadCurLevelNumber(const DataLoadSave& store);
};

}  // namespace duskveil
