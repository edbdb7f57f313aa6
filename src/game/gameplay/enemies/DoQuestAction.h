#pragma once

#include "game/gameplay/enemies/AIChainAction.h"

namespace duskveil {

class QuestAnimController;

// The enemy busies itself with something for a while, blind to the world.
class DoQuestAction : public AIChainAction {
  public:
    DoQuestAction() : AIChainAction(::duskveil::ActionType::DO_QUEST) {}

    float Duration = 0.0f;
    double StartTimestamp = 0.0;
    engine::Ref<engine::GameObject> QuestTargetObj;
    engine::Ref<duskveil::QuestAnimController> QuestAnimController;
};

}  // namespace duskveil
