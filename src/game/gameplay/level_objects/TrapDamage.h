#pragma once

namespace engine {
class Collider;
}

#include "game/gameplay/enemies/DamageCause.h"

namespace duskveil {

// What every trap does to whatever walks into it.
struct TrapDamage {
    // Far above any character's health: one touch kills.
    static constexpr int kDamage = 999;

    // The contact rule of lasers and kill volumes: the Health on the very object whose collider
    // entered takes the damage, on every entry (no list of victims, no cooldown). A character
    // whose Health sits on a parent of that collider passes unharmed.
    static void OnEnter(engine::Collider& other, DamageCause::Kind trap);
};

}  // namespace duskveil
