/*
 * Holds the tuning values and the two player switches, and publishes the first live instance
 * through a file-level pointer. Tuning is taken from the content once, at construction, while the
 * switches keep their defaults until Init reads the store. Later changes update the member and the
 * store together.
 */
#include "game/data/GameSettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/StoredKeys.h"

namespace duskveil {
namespace {

GameSettings* g_current = nullptr;

}  // namespace

GameSettings::GameSettings(DataLoadSave& store, PlayerDataContent content)
    : MoneySettings(content.Money),
      OpenableItems(std::move(content.Items)),
      AbilitySettings(content.Abilities),
      HeroSkins(std::move(content.Skins)),
      StartLevelNum(content.Values.StartLevelNum),
      RateUsLevelPopup(content.Values.RateUsLevelPopup),
      CommonPriceStep(content.Values.CommonPriceStep),
      RarePriceStep(content.Values.RarePriceStep),
      LegendaryPriceStep(content.Values.LegendaryPriceStep),
      UnlockRareLevel(content.Values.UnlockRareLevel),
      UnlockLegendaryLevel(content.Values.UnlockLegendaryLevel),
      PrivacyPoliceURL(content.Values.PrivacyPoliceURL),
      _store(store) {
    if (g_current != nullptr) {
        engine::log::Error("GameSettings: duplicate instance");
        return;
    }
    g_current = this;
}

GameSettings::~GameSettings() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

GameSettings* GameSettings::Current() {
    return g_current;
}

void GameSettings::Init() {
    // Rebuilds the name table from the entries as they stand now, including changes made since
    // construction.
    HeroSkins.Init();
    UpdateUserSettings();
}

void GameSettings::UpdateUserSettings() {
    // A missing key reads as 1, so sound starts on; a stored 0, or another number such as 2, reads
    // as off.
    IsSound = _store.GetInt(StoredKeys::SettingsSound, 1) == 1;
    IsVibration = _store.GetInt(StoredKeys::SettingsVibration, 1) == 1;
}

void GameSettings::SetSound(bool on) {
    IsSound = on;
    _store.SetInt(StoredKeys::SettingsSound, on ? 1 : 0);
}

void GameSettings::SetVibration(bool on) {
    IsVibration = on;
    _store.SetInt(StoredKeys::SettingsVibration, on ? 1 : 0);
}

}  // namespace duskveil
