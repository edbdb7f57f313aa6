#pragma once

#include <glm/vec3.hpp>

namespace duskveil {

// Where a level object hands its gain to the HUD for show: keys and coins fly from the
// object's place in the level to the HUD's key and coin bars. The flying-keys and flying-coins
// screens fill these two bodies in (asking the HUD for the bar's position first). The count
// itself changes when the flight lands, 0.8 s later, which the callers schedule; until the
// flights exist nothing flies and the bars simply change at that moment.
struct HudFlights {
    static constexpr float kFlightSeconds = 0.8f;

    // One key from the key's place to the key bar.
    static void FlyKey(const glm::vec3& worldFrom);
    // `amount` coins from a chest's place to the coin bar.
    static void FlyCoins(int amount, const glm::vec3& worldFrom);
};

}  // namespace duskveil
