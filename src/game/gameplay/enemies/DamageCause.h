#pragma once

#include <string>

namespace duskveil {

// What dealt a blow: a guard's bullet or weapon (and which guard), or a trap. The health keeps
// the last one, so that a lost level can say what killed the hero.
struct DamageCause {
    enum class Kind { Unknown, Bullet, Melee, Laser, Spikes, Pit };
    Kind kind = Kind::Unknown;
    std::string dealer;  // the guard's name for bullets and blows; empty for traps
};

}  // namespace duskveil
