#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace duskveil {

// What the game flow needs of an enemy. The enemy's controller (a component on each enemy
// below the level root) implements it; the game controller collects every active one below
// the level root when a level has loaded.
class IGameEnemy {
  public:
    virtual ~IGameEnemy() = default;

    // Raised once for every enemy death, by the dying enemy; the game controller counts kills
    // with it. A plain static event, so that nothing needs to know every enemy in advance.
    static inline engine::Event<IGameEnemy*> OnDiedGlobal;

    // When the level has loaded, before play.
    virtual void Init() = 0;
    // When play begins (also when the roulette opens before play).
    virtual void StartAI() = 0;
    virtual bool IsDestroyed() const = 0;
    virtual bool IsKilled() const = 0;

    // An unarmed enemy noticed the hero: the level fails unless it is being killed.
    virtual engine::SubscriptionId SubscribeNoticedMainHero(std::function<void(IGameEnemy*)> onNoticed) = 0;
    virtual void UnsubscribeNoticedMainHero(engine::SubscriptionId id) = 0;
};

}  // namespace duskveil
