#pragma once

#include "engine/core/Object.h"
#include "game/data/BattleSessionData.h"
#include "game/data/DataLoadSave.h"
#include "game/data/OpenableItems.h"
#include "game/data/UserGameProgressData.h"

namespace duskveil {

class GameSettings;

// The root of the player's data for the whole run. The bootstrap creates it (and owns it) right
// after GameSettings, handing over the opened store; from then on it is reached as
// GameData::Current(). It takes the item catalogue from GameSettings::Current(), so that must
// exist first.
class GameData {
  public:
    // Creation order: saved progress, level session, then the item catalogue. A second live
    // instance is a programming error: it is logged and the first stays Current.
    explicit GameData(DataLoadSave& store);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The live instance; null (with an error) before the bootstrap created it.
    static GameData* Current();
    // Whether the bootstrap has created it, without the error (for code that polls).
    static bool IsCreated();

    // Loads the skins; called once when the game starts, right after GameSettings::Init.
    void InitOnAwake();

    ::duskveil::UserGameProgressData UserGameProgressData;
    ::duskveil::BattleSessionData BattleSessionData;

    // The catalogue of GameSettings::Current() at creation; null when there was none or the
    // settings component has gone.
    OpenableItems* openableItems() const;

    DataLoadSave& Store() const { return _store; }

  private:
    DataLoadSave& _store;
    engine::Ref<GameSettings> _settings;
};

}  // namespace duskveil
