#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/data/AbilitySettings.h"
#include "game/data/DataLoadSave.h"
#include "game/data/GameSettingsValues.h"
#include "game/data/MoneySettings.h"
#include "game/data/OpenableItems.h"
#include "game/data/PlayerDataContent.h"

namespace duskveil {

class LevelsPreset;

// The designer's tuning of the game, one component in the start scene, reached as
// GameSettings::Current(). Its values come from content/data (PlayerDataContent); the
// sound and vibration switches mirror the store.
//
// The dead-body settings join this component with the dead bodies.
class GameSettings : public engine::Component {
  public:
    // A second live instance is a programming error: it logs "GameSettings: duplicate instance"
    // and the first stays Current.
    GameSettings(DataLoadSave& store, PlayerDataContent content);
    ~GameSettings() override;

    // The live instance, or null.
    static GameSettings* Current();

    ::duskveil::MoneySettings MoneySettings;
    ::duskveil::OpenableItems OpenableItems;
    ::duskveil::AbilitySettings AbilitySettings;
    // The skin catalogue (content/data/skins.json).
    HeroSkinsSettings HeroSkins;

    int StartLevelNum = 0;
    int RateUsLevelPopup = 0;
    int CommonPriceStep = 0;
    int RarePriceStep = 0;
    int LegendaryPriceStep = 0;
    int UnlockRareLevel = 0;
    int UnlockLegendaryLevel = 0;
    std::string PrivacyPoliceURL;

    bool IsSound = true;
    bool IsVibration = true;

    // The level list; set by whoever loads it, observed here.
    const ::duskveil::LevelsPreset* LevelsPreset = nullptr;

    // Called once when the game starts: builds the skin catalogue's table, then reads the user
    // settings from the store.
    void Init();
    void UpdateUserSettings();
    // Each stores 1 or 0 and flushes.
    void SetSound(bool on);
    void SetVibration(bool on);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    DataLoadSave& _store;
};

}  // namespace duskveil
