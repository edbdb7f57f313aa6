#pragma once

#include <string_view>

namespace duskveil {

// Names of the stored preferences the player data uses. They are what existing installs hold on
// disk, odd spellings included ("SelectedSkinId" holds the chosen weapon's index, not a skin), so
// they never change. Item records are stored under the item's enum name instead.
namespace StoredKeys {

inline constexpr std::string_view CurrentLevel = "CurrentLevel_2";
inline constexpr std::string_view Coins = "CoinsNum_2";
inline constexpr std::string_view SelectedWeapon = "SelectedSkinId";
inline constexpr std::string_view SettingsSound = "SettingsSound";
inline constexpr std::string_view SettingsVibration = "SettingsVibration";
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view RatedApp = "RatedApp";
inline constexpr std::string_view GiveStars = "GiveStars";
inline constexpr std::string_view RateUsStars = "RateUsStars";
inline constexpr std::string_view RateUsAndroid = "RateUsAndroid";
inline constexpr std::string_view RouletteBonusWeapon = "RouletteBonusWeapon";
inline constexpr std::string_view RouletteBonusAbilities = "RouletteBonusAbilities";
inline constexpr std::string_view RouletteLastLevelChoosed = "RouletteLastLevelChoosed";
inline constexpr std::string_view CurrentSkin = "CurrentSkin";
inline constexpr std::string_view BuyedSkins = "BuyedSkins";
inline constexpr std::string_view RarityCommonBuyedN = "RarityCommonBuyedN";
inline constexpr std::string_view RarityRareBuyedN = "RarityRareBuyedN";
inline constexpr std::string_view RarityLegendaryBuyedN = "RarityLegendaryBuyedN";
inline constexpr std::string_view Keys = "keys";

}  // namespace StoredKeys
}  // namespace duskveil
