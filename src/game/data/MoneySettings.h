#pragma once

namespace duskveil {

// Coin rewards (content/data/money-settings.json).
struct MoneySettings {
    // Added to the level's earnings when a level is completed.
    int CoinsLevelComplete = 0;
    // What one chest pays.
    int CoinsChest = 0;
};

}  // namespace duskveil
