#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace duskveil {

class EnemyController;

// Shows an aim icon on its enemy while that enemy is the one the hero would strike now (the
// nearest in the hero's attack zone, announced by the hero every frame). Showing the icon hides
// the enemy's name label for good.
class AimIconController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> aimIcon;
    engine::Ref<engine::GameObject> enemyName;

    void ShowIcon();
    void HideIcon();
    bool IsShown() const { return _shown; }
    void OnClosestEnemy(EnemyController* enemy);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    engine::Ref<EnemyController> _enemyController;
    engine::SubscriptionId _closest = 0;
    bool _shown = true;
};

}  // namespace duskveil
