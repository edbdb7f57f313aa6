#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/enemies/DamageCause.h"

namespace duskveil {

// A character's hit points. Damage has no floor: health may go below zero.
class Health : public engine::Component {
  public:
    Health() = default;
    explicit Health(int maxHealth) : maxHealth(maxHealth), _currentHealth(maxHealth) {}

    int maxHealth = 1;

    // Full health again.
    void Init();
    virtual void GetDamage(int damage);
    // The same, remembering what dealt it.
    void GetDamage(int damage, DamageCause cause);
    // What dealt the last blow since the last Init (kind Unknown when none said).
    const DamageCause& LastCause() const { return _lastCause; }
    float HealthProgress() const;
    int CurrentHealth() const { return _currentHealth; }

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    int _currentHealth = 1;
    DamageCause _lastCause;
};

}  // namespace duskveil
