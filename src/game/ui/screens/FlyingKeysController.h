#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/ui/screens/FlyingItemsController.h"
#include "game/ui/screens/FlyingKey.h"
#include "game/ui/screens/FlyingKeyView.h"

namespace duskveil {

// Keys the player picks up fly into the key bar. Runs every frame while keys fly.
class FlyingKeysController : public FlyingItemsController<FlyingKey, FlyingKeyNode, FlyingKeyView> {
  public:
    engine::Event<> EventKeySpawn;    // a key starts to show
    engine::Event<> EventKeyCollect;  // a key has arrived

    FlyingKeysController& SpawnKeys(int aAmount, glm::vec3 aSpawnPos, glm::vec3 aTargetPos) {
        Spawn(aAmount, aSpawnPos, aTargetPos);
        return *this;
    }
    // Called once when the last key of the latest burst arrives.
    FlyingKeysController& OnComplete(std::function<void()> callback) {
        SetOnComplete(std::move(callback));
        return *this;
    }

  protected:
    void OnItemSpawned() override { EventKeySpawn.Raise(); }
    void OnItemCollected() override { EventKeyCollect.Raise(); }
};

}  // namespace duskveil
