#include "game/gameplay/enemies/Health.h"

namespace duskveil {

void Health::Awake() {
    _currentHealth = maxHealth;
}

void Health::Init() {
    _currentHealth = maxHealth;
}

void Health::GetDamage(int damage) {
    _currentHealth -= damage;
}

float Health::HealthProgress() const {
    if (maxHealth == 0) {
        return _currentHealth > 0 ? 1.0f : 0.0f;
    }
    return static_cast<float>(_currentHealth) / static_cast<float>(maxHealth);
}

}  // namespace duskveil
