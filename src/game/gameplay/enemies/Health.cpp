/*
 * Counts hit points down without a floor and reports the share left.
 */
#include "game/gameplay/enemies/Health.h"

#include <utility>

namespace duskveil {

void Health::Awake() {
    _currentHealth = maxHealth;
}

void Health::Init() {
    _currentHealth = maxHealth;
    _lastCause = {};
}

void Health::GetDamage(int damage) {
    _currentHealth -= damage;
}

// The cause is stored before the virtual call, so an override can already read it.
void Health::GetDamage(int damage, DamageCause cause) {
    _lastCause = std::move(cause);
    GetDamage(damage);
}

// Not clamped: -1 of 4 gives -0.25. A zero maximum avoids the division.
float Health::HealthProgress() const {
    if (maxHealth == 0) {
        return _currentHealth > 0 ? 1.0f : 0.0f;
    }
    return static_cast<float>(_currentHealth) / static_cast<float>(maxHealth);
}

}  // namespace duskveil
