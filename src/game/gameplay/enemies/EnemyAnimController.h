#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/gameplay/enemies/EnemyAnimEventType.h"

namespace duskveil {

// Sits on an enemy's model and relays the attack clips' events to the enemy's controller. The
// clips name the handlers "OnMeleeAttackHit", "OnMeleeAttackEnd", "OnShootBullet",
// "OnShootAnimEnd".
class EnemyAnimController : public engine::Component {
  public:
    engine::Event<EnemyAnimEventType> OnAnimEvent;

    void OnMeleeAttackHit() { OnAnimEvent.Raise(EnemyAnimEventType::MELLE_ANIM_HIT); }
    void OnMeleeAttackEnd() { OnAnimEvent.Raise(EnemyAnimEventType::MELLE_ANIM_END); }
    void OnShootBullet() { OnAnimEvent.Raise(EnemyAnimEventType::SHOOT_BULLET); }
    void OnShootAnimEnd() { OnAnimEvent.Raise(EnemyAnimEventType::SHOOT_ANIM_END); }

    bool OnMessage(std::string_view name) override;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
