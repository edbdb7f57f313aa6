#pragma once

#include "game/services/Decision.h"

namespace duskveil {

// The AutoAttack test's control variant: the hero attacks when the player presses the button.
class ButtonAttackABTest : public Decision {
  public:
    void Execute() override { Decision::Execute(); }
};

}  // namespace duskveil
