#pragma once

#include <glm/vec3.hpp>

namespace duskveil {

// Where a level object hands its gain to the HUD for show: keys and coins fly from the
// object's place on screen to the HUD's key and coin bars (FlyingKeysController,
// FlyingCoinsController). The count itself changes when the flight lands, 0.8 s later, which
// the callers schedule. Without the screens (tests of a level alone) nothing flies.
struct HudFlights {
    static constexpr float kFlightSeconds = 0.8f;

    // One key from the key's place to the key bar.
    static void FlyKey(const glm::vec3& worldFrom);
    // `amount` coins from a chest's place to the coin bar.
    static void FlyCoins(int amount, const glm::vec3& worldFrom);
};

}  // namespace duskveil
