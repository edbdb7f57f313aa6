#include "game/gameplay/level_objects/HudFlights.h"

namespace duskveil {

// FlyingKeysController.SpawnKeys(1, from, InGameController.GetKeyBarPosition())
void HudFlights::FlyKey(const glm::vec3& worldFrom) {
    (void)worldFrom;
}

// FlyingCoinsController.SpawnCoins(amount, from, InGameController.GetCashBarPosition())
void HudFlights::FlyCoins(int amount, const glm::vec3& worldFrom) {
    (void)amount;
    (void)worldFrom;
}

}  // namespace duskveil
