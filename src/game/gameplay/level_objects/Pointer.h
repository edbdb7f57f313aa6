#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace duskveil {

// A marker under the hero that the direction system turns towards the nearest enemy; it hides
// when that enemy is close (hideDistance is compared with the squared distance).
class Pointer : public engine::Component {
  public:
    float hideDistance = 1.0f;
    engine::Ref<engine::MeshRenderer> pointerRenderer;

    // At each level start: every object tagged "Enemy".
    void Init();
    void RecalculateNearestEnemy();
    void SetPointerEnabled(bool enabled);

    engine::GameObject* NearestEnemyPosition() const { return _nearest.Get(); }
    bool IsPointerEnabled() const { return _shown; }
    const std::vector<engine::Ref<engine::GameObject>>& enemies() const { return _enemies; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    std::vector<engine::Ref<engine::GameObject>> _enemies;
    engine::Ref<engine::GameObject> _nearest;
    bool _shown = true;
};

}  // namespace duskveil
