#pragma once

#include <glm/vec3.hpp>

#include "game/gameplay/enemies/AIChainAction.h"
#include "game/gameplay/enemies/ReportDeadBodyActionState.h"

namespace duskveil {

// The enemy walks up to a dead body it saw and stares at it in fear.
class ReportDeadBodyAction : public AIChainAction {
  public:
    ReportDeadBodyAction() : AIChainAction(::duskveil::ActionType::REPORT_DEAD_BODY) {
        IsSingleAction = true;
    }

    bool IsCooldown = false;
    engine::Ref<engine::GameObject> BodyGO;
    glm::vec3 CloserToBodyPos{0.0f};
    double StartWatchingTimestamp = 0.0;
    ReportDeadBodyActionState State = ReportDeadBodyActionState::GOING_CLOSER_TO_BODY;
};

}  // namespace duskveil
