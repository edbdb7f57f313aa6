/*
 * Turns a carrier's death or the hero's touch into one key on the hero's count. Both routes meet
 * in PlayUIKey, which starts the flight and schedules AddKeysToBalance for its landing. The count
 * itself is kept by the HostagesHandler on the hero's object.
 */
#include "game/gameplay/level_objects/KeyPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/hero/HeroBuilder.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/HudFlights.h"

namespace duskveil {

void KeyPickup::Awake() {
    enemyController = gameObject().GetComponentInParent<EnemyController>();
    if (EnemyController* enemy = enemyController.Get()) {
        // The handler holds a reference it can test, so a death announced after this key is
        // destroyed does nothing.
        engine::Ref<KeyPickup> self(this);
        _died = enemy->OnDied.Subscribe([self](EnemyController* dead) {
            if (KeyPickup* key = self.Get()) {
                key->DropKey(dead);
            }
        });
    }
}

KeyPickup::~KeyPickup() {
    // A zero id means Awake found no enemy to subscribe to; a carrier that is already gone needs
    // no unsubscribing.
    if (EnemyController* enemy = enemyController.Get(); enemy != nullptr && _died != 0) {
        enemy->OnDied.Unsubscribe(_died);
    }
}

void KeyPickup::DropKey(EnemyController* enemy) {
    (void)enemy;
    PlayUIKey();
}

void KeyPickup::OnTriggerEnter(engine::Collider& other) {
    // The flag makes a repeated touch harmless, so one key is counted once.
    if (!isPickedUp && other.gameObject().CompareTag(kHeroTag)) {
        PickupKey();
    }
}

void KeyPickup::PickupKey() {
    isPickedUp = true;
    // Comes before the destruction because the flight starts from this object's position.
    PlayUIKey();
    world().Destroy(gameObject());
}

void KeyPickup::PlayUIKey() {
    engine::log::Info(enemyController.Get() != nullptr ? "[Key] Dropped by its carrier."
                                                       : "[Key] Picked up.");
    HudFlights::FlyKey(transform().position());
    engine::World* w = &world();
    if (engine::ecs::Engine* engine = engine::ecs::Engine::Current()) {
        // Captures the world instead of this key, since PickupKey destroys the key long before the
        // 0.8 s have passed.
        engine->DelayedCall(HudFlights::kFlightSeconds, [w] { AddKeysToBalance(*w); });
    } else {
        // With no engine to delay the call, the key is counted at once rather than lost.
        AddKeysToBalance(*w);
    }
}

void KeyPickup::AddKeysToBalance(engine::World& world) {
    // Looked up at landing time; if no hero or handler is found then, nothing is added.
    engine::GameObject* hero = world.FindWithTag(kHeroTag);
    if (HostagesHandler* handler = hero != nullptr ? hero->GetComponent<HostagesHandler>() : nullptr) {
        handler->AddKey();
    }
}

}  // namespace duskveil
