#pragma once

#include "engine/core/Component.h"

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
    float HealthProgress() const;
    int CurrentHealth() const { return _currentHealth; }

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    int _currentHealth = 1;
};

}  // namespace duskveil
