#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/ui/screens/FlyingCoin.h"
#include "game/ui/screens/FlyingCoinsView.h"
#include "game/ui/screens/FlyingItemsController.h"

namespace duskveil {

// Coins the player gains fly from where they were won into the coin bar: the level's reward
// from the debriefing, a chest's coins from the level. Runs every frame while coins fly.
class FlyingCoinsController : public FlyingItemsController<FlyingCoin, FlyingCoinNode, FlyingCoinsView> {
  public:
    engine::Event<> EventCoinSpawn;    // a coin starts to show
    engine::Event<> EventCoinCollect;  // a coin has arrived

    FlyingCoinsController& SpawnCoins(int aAmount, glm::vec3 aSpawnPos, glm::vec3 aTargetPos) {
        Spawn(aAmount, aSpawnPos, aTargetPos);
        return *this;
    }
    // Called once when the last coin of the latest burst arrives.
    FlyingCoinsController& OnComplete(std::function<void()> callback) {
        SetOnComplete(std::move(callback));
        return *this;
    }

  protected:
    void OnItemSpawned() override { EventCoinSpawn.Raise(); }
    void OnItemCollected() override { EventCoinCollect.Raise(); }
};

}  // namespace duskveil
