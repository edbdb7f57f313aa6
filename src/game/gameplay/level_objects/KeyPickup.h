#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace duskveil {

class EnemyController;

// A key. Under an enemy it goes to the hero when that enemy dies, without the hero walking to
// it; lying in the level, the hero picks it up by touch. Either way it flies to the HUD's key
// bar, and the count grows when it lands, 0.8 s later.
class KeyPickup : public engine::Component, public engine::ContactListener {
  public:
    ~KeyPickup() override;

    engine::Ref<EnemyController> enemyController;
    bool isPickedUp = false;

    // The carrying enemy's death.
    void DropKey(EnemyController* enemy);
    void PickupKey();
    void PlayUIKey();
    // Adds the key to the hero's count (runs when the flight lands, after the key is gone).
    static void AddKeysToBalance(engine::World& world);

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::SubscriptionId _died = 0;
};

}  // namespace duskveil
