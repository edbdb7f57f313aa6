#pragma once

#include <filesystem>

#include "game/data/AbilitySettings.h"
#include "game/data/ContentJson.h"
#include "game/data/GameSettingsValues.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/data/MoneySettings.h"
#include "game/data/OpenableItems.h"

namespace duskveil {

// Everything GameSettings is tuned with, as the designers wrote it in content/data:
//   weapons.json          {"weapons": [{"itemName", "weaponType", "spriteID", "pointsToOpen", "cooldown"}]}
//   abilities.json        {"abilities": [{"itemName", "spriteID", "pointsToOpen"}]}
//   money-settings.json   {"CoinsLevelComplete", "CoinsChest"}
//   ability-settings.json {"SpeedUpKoef", "AbilityCoinsNum"}
//   game-settings.json    the GameSettingsValues fields by name
//   skins.json            {"skins": [{"name", "title", "shirt", "sleeves", "pants", "shorts", "pieces"}]}
// content/data/README.md describes the fields and their rules.
struct PlayerDataContent {
    OpenableItems Items;
    MoneySettings Money;
    AbilitySettings Abilities;
    GameSettingsValues Values;
    HeroSkinsSettings Skins;

    // All six files under contentDir/data; the first problem found, naming file and field.
    static ContentLoadResult<PlayerDataContent> Load(const std::filesystem::path& contentDir);

    // One file each. The weapon list must hold every WeaponNames constant once, the first one free
    // (pointsToOpen 0) so that a new player, whose weapon index is 0, has a weapon it owns; the
    // ability list every AbilityNames constant once.
    static ContentLoadResult<std::vector<WeaponModel>> LoadWeapons(const std::filesystem::path& file);
    static ContentLoadResult<std::vector<AbilityModel>> LoadAbilities(const std::filesystem::path& file);
    static ContentLoadResult<MoneySettings> LoadMoneySettings(const std::filesystem::path& file);
    static ContentLoadResult<AbilitySettings> LoadAbilitySettings(const std::filesystem::path& file);
    static ContentLoadResult<GameSettingsValues> LoadGameSettingsValues(const std::filesystem::path& file);
    // The skin catalogue in slot order: every HeroSkinName once, Basic first.
    static ContentLoadResult<std::vector<HeroSkin>> LoadSkins(const std::filesystem::path& file);
};

}  // namespace duskveil
