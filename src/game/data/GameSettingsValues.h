#pragma once

#include <string>

namespace duskveil {

// The designer-tuned scalars of GameSettings (content/data/game-settings.json).
struct GameSettingsValues {
    // Development start level; 0 or less plays the saved level.
    int StartLevelNum = 0;
    // First completed level at which the rate-us offer may be shown.
    int RateUsLevelPopup = 0;
    // Coin price step of a skin of each rarity.
    int CommonPriceStep = 0;
    int RarePriceStep = 0;
    int LegendaryPriceStep = 0;
    // The current level must exceed these for the shop's rare and legendary pages to open.
    int UnlockRareLevel = 0;
    int UnlockLegendaryLevel = 0;
    // Opened by the settings screen's privacy button.
    std::string PrivacyPoliceURL;
};

}  // namespace duskveil
