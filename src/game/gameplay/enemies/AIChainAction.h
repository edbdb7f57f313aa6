#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/ActionType.h"
#include "game/gameplay/enemies/MoveParams.h"
#include "game/gameplay/enemies/StandingParams.h"

namespace duskveil {

// One link of an enemy's scripted chain (MOVE, STAND, DO_QUEST), or a reaction the enemy makes
// for itself (IsSingleAction). The enemy's controller runs it; the action only holds its data.
class AIChainAction : public engine::Component {
  public:
    AIChainAction() = default;
    explicit AIChainAction(::duskveil::ActionType type) : ActionType(type) {}

    bool IsSingleAction = false;
    ::duskveil::ActionType ActionType = ::duskveil::ActionType::STAND;
    ::duskveil::MoveParams MoveParams;
    ::duskveil::StandingParams StandingParams;
    // Authoring data only.
    engine::Ref<AIChainAction> PrevAction;
    engine::Ref<engine::GameObject> UnitGO;
    // Without one the chain starts again at the enemy's first action.
    engine::Ref<AIChainAction> NextAction;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
